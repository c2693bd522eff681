/*
 * Derives coordinate systems for a joint from the members meeting there and expresses member axes,
 * forces and moments in them. A system is twelve doubles: origin, then the x, y and z axes as
 * rows. Geometry_Of turns an object into vectors, the Calc functions build target systems from
 * these, and Fill_Member_Transform writes the 21-value record that the force and vector transforms
 * apply later. Outputs are mostly preset to the global system or to identity records, so objects
 * that are not members leave usable defaults. No state is kept between calls; transform sets
 * belong to the caller's holder.
 */
#include "environment/exchange/joint_system.h"

#include <algorithm>
#include <cmath>

#include "environment/export_objects.h"
#include "foundation/memory.h"

namespace {

struct Vec {
  double x = 0, y = 0, z = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(double s, Vec a) { return {s * a.x, s * a.y, s * a.z}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec At(const double* v) { return {v[0], v[1], v[2]}; }
void Put(double* v, Vec a) {
  v[0] = a.x;
  v[1] = a.y;
  v[2] = a.z;
}

// p lies at the fraction t of the length, and start and end are derived from it: with t = 0.25 and
// length 4, start is 1 behind p and end 3 ahead of it along a0.
struct Member_Geometry {
  Vec p, a0, a1, a2;
  double t = 0, length = 0;
  Vec start, end;
};

Member_Geometry Geometry_Of(const Export_Object_Rec* m) {
  double axes[12];
  Get_Export_Object_Axes(m, axes, 0, 1);
  Member_Geometry g;
  g.p = At(axes);
  g.a0 = At(axes + 3);
  g.a1 = At(axes + 6);
  g.a2 = At(axes + 9);
  g.t = Get_Export_Object_Double(m, 3, 14);
  g.length = Get_Export_Object_Double(m, 3, 15);
  // The member's segment around its point.
  g.start = g.p - (g.t * g.length) * g.a0;
  g.end = g.start + g.length * g.a0;
  return g;
}

void Global_System(Joint_System_Rec* s) {
  const double g[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::copy(g, g + 12, s->v);
}

void Default_Record(double* v) {
  std::fill(v, v + 21, 0.0);
  // The indices 0, 4, 8 and 9, 13, 17 are the diagonals of two 3×3 matrices, one for forces and
  // one for moments; the angles 18 to 20 stay 0.
  for (int i = 0; i < 3; ++i) v[4 * i] = v[9 + 4 * i] = 1.0;
}

double Acos_Limited(double h) {
  // Rounding can push the product of two unit vectors slightly beyond 1, which would make the root
  // below negative and the result nan.
  h = std::clamp(h, -1.0, 1.0);
  return std::atan2(std::sqrt(1.0 - h * h), h);
}

// The 21 values of a member relative to the target system.
void Fill_Member_Transform(const Joint_System_Rec& target, const Member_Geometry& g, double* v) {
  const Vec mx = At(target.v + 3), my = At(target.v + 6), mz = At(target.v + 9);
  const Vec a[3] = {g.a0, g.a1, g.a2};
  const Vec m[3] = {mx, my, mz};
  // When the member runs against the target x axis, all three rows are negated, so that v[0] is
  // never negative. The angles below use the axes without this sign: for a0 = -mx, v[0] is 1 but
  // v[18] is π.
  const double s = Dot(g.a0, mx) >= 0 ? 1.0 : -1.0;
  // Row i is a member axis and column j a target axis; both blocks receive the same numbers.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) v[3 * i + j] = v[9 + 3 * i + j] = s * Dot(a[i], m[j]);
  v[18] = Acos_Limited(Dot(g.a0, mx));
  v[19] = Acos_Limited(Dot(g.a1, my));
  v[20] = Acos_Limited(Dot(g.a2, mz));
}

// Newell's rule for the edge u → v.
void Add_Edge(Vec* n, Vec u, Vec v) {
  // Summed over a closed polygon, these terms give a normal whose length is twice the enclosed
  // area; an edge followed by its reverse adds nothing.
  n->x += (u.y - v.y) * (u.z + v.z);
  n->y += (u.z - v.z) * (u.x + v.x);
  n->z += (u.x - v.x) * (u.y + v.y);
}

}  // namespace

int Calc_Joint_System_From_Members(Export_Object_Rec* const* members, int n, int, Joint_System_Rec* system,
                                   double* deviation) {
  if (system == nullptr) return 0;
  // Written before the other checks, so an empty list or one without members returns 1 with the
  // global system.
  Global_System(system);
  if (deviation != nullptr) *deviation = 0.0;
  if (members == nullptr || n < 1) return 1;
  int member_count = 0;
  for (int k = 0; k < n; ++k) member_count += Is_Member_Export_Object(members[k]);
  if (member_count == 0) return 1;

  // A reference point near the joint.
  Vec r;
  const Member_Geometry first = Geometry_Of(members[0]);
  if (n == 1) {
    // A single member has no neighbour to show where the joint is, so the end nearer to its own
    // point is taken; t = 0.5 gives the start.
    r = first.t > 0.5 ? first.end : first.start;
  } else {
    const Member_Geometry second = Geometry_Of(members[1]);
    // With two or more objects, the joint is at that end of the first which comes closest to
    // either end of the second; a tie gives the start.
    auto dist = [](Vec a, Vec b) { return std::sqrt(Dot(a - b, a - b)); };
    const double ds = std::min(dist(second.start, first.start), dist(second.end, first.start));
    const double de = std::min(dist(second.start, first.end), dist(second.end, first.end));
    r = de < ds ? first.end : first.start;
  }

  Vec sum, normal, x0, y0, far_first, far_previous;
  double sum_l2 = 0.0;
  const bool last_is_member = Is_Member_Export_Object(members[n - 1]) != 0;
  for (int k = 0; k < n; ++k) {
    if (!Is_Member_Export_Object(members[k])) continue;
    const Member_Geometry g = Geometry_Of(members[k]);
    const bool near_is_start = Dot(r - g.start, r - g.start) < Dot(r - g.end, r - g.end);
    const Vec near_end = near_is_start ? g.start : g.end;
    const Vec far_end = near_is_start ? g.end : g.start;
    sum = sum + near_end;
    sum_l2 += g.length * g.length;
    if (k == 0) {
      // x0 points from the far end towards the joint.
      x0 = near_is_start ? -1.0 * g.a0 : g.a0;
      // y0 turns together with x0, so their cross product is the same whichever end lies at the
      // joint.
      y0 = near_is_start ? -1.0 * g.a1 : g.a1;
      far_first = far_end;
    } else {
      // The far ends, in list order, form the polygon whose normal becomes the y axis, so the
      // order of the members influences its direction.
      Add_Edge(&normal, far_previous, far_end);
    }
    far_previous = far_end;
  }
  Vec q;
  if (last_is_member) {
    q = (1.0 / n) * sum;
    // The polygon is closed through q. With a single member these two edges cancel, the normal is
    // zero and the member's own axes are used below.
    Add_Edge(&normal, far_previous, q);
    Add_Edge(&normal, q, far_first);
  }
  Vec x, y;
  const double n2 = Dot(normal, normal);
  // Members in one line enclose no area and fail this test. Two perpendicular members of length 1
  // meeting at q give n2 = 1 against a limit of 0.000002 and pass.
  if (n2 > 1e-6 * sum_l2) {
    y = (1.0 / std::sqrt(n2)) * normal;
    // Removing the part along y makes x perpendicular to it and keeps it as close as possible to
    // the first member.
    x = x0 - Dot(x0, y) * y;
    const double x2 = Dot(x, x);
    // x vanishes when the first member is parallel to the normal. The branches below then pick
    // some unit vector perpendicular to y: (0, 0, 1) gives (0, 1, 0), and (1, 0, 0) gives (0, -1,
    // 0).
    if (x2 > 0) {
      x = (1.0 / std::sqrt(x2)) * x;
    } else if (y.x == 0) {
      x = {0, y.z, -y.y};
    } else {
      x = (1.0 / std::sqrt(y.x * y.x + y.y * y.y)) * Vec{y.y, -y.x, 0};
    }
  } else {
    x = x0;
    y = y0;
  }
  Vec z = Cross(x, y);
  if (z.z < 0) {
    // The z axis never points downwards.
    y = -1.0 * y;
    // Recomputed from the turned y, so x, y, z stay right-handed and x keeps its direction.
    z = Cross(x, y);
  }
  Put(system->v, q);
  Put(system->v + 3, x);
  Put(system->v + 6, y);
  Put(system->v + 9, z);
  // The deviation is the largest distance of a member end from the plane through q perpendicular
  // to y; 0 means that all members lie in the plane.
  if (deviation != nullptr) {
    double largest = 0.0;
    for (int k = 0; k < n; ++k) {
      if (!Is_Member_Export_Object(members[k])) continue;
      const Member_Geometry g = Geometry_Of(members[k]);
      largest = std::max({largest, std::fabs(Dot(g.start - q, y)), std::fabs(Dot(g.end - q, y))});
    }
    *deviation = largest;
  }
  return 1;
}

void Turn_Joint_System_About_X(Joint_System_Rec* system) {
  if (system == nullptr) return;
  // The entries 6 to 11 are the y and z axes. Negating both is a half turn about x, so the
  // handedness is kept and a second call restores the system.
  for (int i = 6; i < 12; ++i) system->v[i] = -system->v[i];
}

int Resize_Member_Transforms(Member_Transform_Set_Rec** holder, int n) {
  if (holder == nullptr) return 0;
  n = std::max(n, 0);
  if (*holder == nullptr) {
    auto* set = static_cast<Member_Transform_Set_Rec*>(
        Alloc_Zeroed_Memory("kwqexputil", __LINE__, "null", 1, sizeof(Member_Transform_Set_Rec)));
    if (set == nullptr) return 0;
    *holder = set;
  }
  Member_Transform_Set_Rec* set = *holder;
  // Storage only grows. On failure the set keeps its old records pointer and count.
  if (set->allocated < n) {
    void* grown = Realloc_Memory("kwqexputil", __LINE__, "null", set->records,
                                 static_cast<std::size_t>(n) * sizeof(Member_Transform_Rec));
    if (grown == nullptr) return 0;
    set->records = static_cast<Member_Transform_Rec*>(grown);
    set->allocated = n;
  }
  // Only records from the old count on are preset. After shrinking from 5 to 2 and growing to 4,
  // records 2 and 3 are reset although their memory was already there.
  for (int k = set->count; k < n; ++k) Default_Record(set->records[k].v);
  set->count = n;
  return 1;
}

void Free_Member_Transforms(Member_Transform_Set_Rec** holder) {
  if (holder == nullptr || *holder == nullptr) return;
  // The records go first, because their pointer lives in the set; the holder is then cleared, so a
  // second call does nothing.
  Free_Memory("kwqexputil", __LINE__, "null", (*holder)->records);
  Free_Memory("kwqexputil", __LINE__, "null", *holder);
  *holder = nullptr;
}

int Calc_Member_Transforms(const Joint_System_Rec* system, Export_Object_Rec* const* members, const int* flags,
                           int n, int, Member_Transform_Set_Rec** holder, double* member_axes,
                           Joint_System_Rec* cut_systems) {
  if (Resize_Member_Transforms(holder, n) == 0) return 0;
  Joint_System_Rec joint;
  if (system != nullptr) joint = *system;
  else Global_System(&joint);
  const Vec origin = At(joint.v), jx = At(joint.v + 3), jy = At(joint.v + 6);
  for (int k = 0; k < n; ++k) {
    double* record = (*holder)->records[k].v;
    Default_Record(record);
    // For an object that is not a member the record stays at its default, and its places in
    // member_axes and cut_systems are not written.
    if (members == nullptr || !Is_Member_Export_Object(members[k])) continue;
    if (member_axes != nullptr) Get_Export_Object_Axes(members[k], member_axes + 12 * k, 0, 1);
    const Member_Geometry g = Geometry_Of(members[k]);
    // The cut system shares the joint's y axis, so the member axis is first projected into the
    // plane perpendicular to it. A member parallel to jy has no projection and uses jx instead.
    Vec x = g.a0 - Dot(g.a0, jy) * jy;
    const double x2 = Dot(x, x);
    if (x2 > 0) {
      x = (1.0 / std::sqrt(x2)) * x;
      // Along the member towards the joint.
      if (Dot(origin - g.end, origin - g.end) > Dot(origin - g.start, origin - g.start)) x = -1.0 * x;
    } else {
      x = jx;
    }
    // Without a flag the axis is reversed, so x points from the joint into the member; a flag
    // other than 0 keeps it pointing towards the joint. The jx fallback is reversed in the same
    // way.
    if (flags == nullptr || flags[k] == 0) x = -1.0 * x;
    Joint_System_Rec cut;
    Put(cut.v, g.p);
    Put(cut.v + 3, x);
    Put(cut.v + 6, jy);
    Put(cut.v + 9, Cross(x, jy));
    Fill_Member_Transform(cut, g, record);
    if (cut_systems != nullptr) cut_systems[k] = cut;
  }
  return 1;
}

int Transform_Cut_Forces(const Member_Transform_Set_Rec* set, const double* in, double* out) {
  if (set == nullptr) return 0;
  if (out == nullptr) return 1;
  for (int k = 0; k < set->count; ++k) {
    const double* t = set->records[k].v;
    // Each member has three forces followed by three moments, so member 1 starts at in[6]. They
    // are copied before out is written, which allows in and out to be the same array. A null input
    // counts as zeros.
    double f[3] = {}, m[3] = {};
    if (in != nullptr)
      for (int i = 0; i < 3; ++i) {
        f[i] = in[6 * k + i];
        m[i] = in[6 * k + 3 + i];
      }
    for (int j = 0; j < 3; ++j) {
      // The components multiply the rows of the record: a force (10, 0, 0) along the first member
      // axis becomes 10 times t[0] to t[2].
      out[6 * k + j] = f[0] * t[j] + f[1] * t[3 + j] + f[2] * t[6 + j];
      out[6 * k + 3 + j] = m[0] * t[9 + j] + m[1] * t[12 + j] + m[2] * t[15 + j];
    }
  }
  return 1;
}

int Calc_Member_Transform(const Joint_System_Rec* system, const Export_Object_Rec* member, double* out) {
  if (out == nullptr) return 0;
  // The caller gets the identity record even when the object is no member and the function returns
  // 0.
  Default_Record(out);
  if (!Is_Member_Export_Object(member)) return 0;
  Joint_System_Rec target;
  if (system != nullptr) target = *system;
  else Global_System(&target);
  Fill_Member_Transform(target, Geometry_Of(member), out);
  return 1;
}

double Angle_Between_Directions(const double* a, const double* b) {
  const Vec u = a != nullptr ? At(a) : Vec{1, 0, 0};
  const Vec v = b != nullptr ? At(b) : Vec{1, 0, 0};
  const double d = Dot(u, v);
  // This is the length of the cross product, from |u|²|v|² - (u·v)²; fabs guards against a
  // difference rounded below zero. For (1, 0, 0) and (1, 1, 0) both c and d are 1, giving π/4. The
  // result lies between 0 and π.
  const double c = std::sqrt(std::fabs(Dot(u, u) * Dot(v, v) - d * d));
  if (c == 0 && d == 0) return 0.0;
  return std::atan2(c, d);
}

int Calc_Member_Transforms_Outward(const Joint_System_Rec* system, Export_Object_Rec* const* members, int n,
                                   int mode, Member_Transform_Set_Rec** holder, double* member_axes,
                                   Joint_System_Rec* cut_systems) {
  // Null flags make the x axis of each cut system point away from the joint, except where the jx
  // fallback applies.
  return Calc_Member_Transforms(system, members, nullptr, n, mode, holder, member_axes, cut_systems);
}

int Transform_Member_Vectors(const Member_Transform_Rec* record, const double* force_in, const double* moment_in,
                             double* force_out, double* moment_out) {
  const double* in[2] = {force_in, moment_in};
  double* out[2] = {force_out, moment_out};
  for (int which = 0; which < 2; ++which) {
    if (out[which] == nullptr) continue;
    // Collected apart from the output, so an input vector and its own output may share memory; a
    // null record or input writes zeros.
    double result[3] = {};
    if (record != nullptr && in[which] != nullptr)
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) result[j] += in[which][i] * record->v[9 * which + 3 * i + j];
    for (int j = 0; j < 3; ++j) out[which][j] = result[j];
  }
  return record != nullptr ? 1 : 0;
}

int Calc_Member_Connection_Oriented(const Export_Object_Rec* a, const Export_Object_Rec* b,
                                    Member_Connection_Rec* out, int reverse) {
  if (out == nullptr) return 0;
  // Layout of the 33 values: the system at b (0 to 11), the system at a (12 to 23), the crossing
  // point (24 to 26), five distances (27 to 31) and an angle (32). If either object is not a
  // member, both systems stay global and the rest zero.
  std::fill(out->v, out->v + 33, 0.0);
  Joint_System_Rec global;
  Global_System(&global);
  std::copy(global.v, global.v + 12, out->v);
  std::copy(global.v, global.v + 12, out->v + 12);
  if (!Is_Member_Export_Object(a) || !Is_Member_Export_Object(b)) return 0;
  const Member_Geometry ga = Geometry_Of(a), gb = Geometry_Of(b);
  // The system at B: x along B, y normal to both members.
  Vec xb = gb.a0, yb = Cross(ga.a0, gb.a0);
  const double y2 = Dot(yb, yb);
  // Nearly parallel members have no usable cross product, so the second axis of b defines y.
  yb = y2 >= 1e-10 ? (1.0 / std::sqrt(y2)) * yb : gb.a1;
  Vec zb = Cross(xb, yb);
  // From here both members are treated in the plane of xb and zb: pb, pa are positions along b,
  // qb, qa across it, and r, w the components of a's direction.
  const double pb = Dot(gb.p, gb.a0), qb = Dot(gb.p, zb), pa = Dot(ga.p, gb.a0), qa = Dot(ga.p, zb);
  double r = Dot(ga.a0, gb.a0), w = Dot(ga.a0, zb);
  double k = 0.0, u = pa;
  // The line of a is followed until it reaches the line of b. With pa = 5, qa = 4, qb = 0, r = 0.6
  // and w = 0.8, k is -3 and the crossing lies at u = 2. For nearly parallel members u stays at
  // pa.
  if (std::fabs(w) >= 1e-5) {
    k = r * (qb - qa) / w;
    u = pa + k;
  }
  const Vec crossing = gb.p + (u - pb) * gb.a0;
  double e = pb - u;
  // xb is to point from b's point towards the crossing. If the two coincide within the tolerance,
  // it is turned only when the point is at the start of b. Turning yb as well leaves zb unchanged,
  // and e and k are then measured along the new xb.
  if (e > -1e-5 * gb.length && (gb.t < 1e-5 || e > 1e-5 * gb.length)) {
    xb = -1.0 * xb;
    yb = -1.0 * yb;
    r = -r;
    e = u - pb;
  } else {
    k = pa - u;
  }
  double g = qa - qb;
  // Turns yb and zb so that a's point lies on the positive z side of b. When it lies on b's line
  // within the tolerance, they are turned only if the point is at the end of a.
  if (g < 1e-5 * ga.length && (g < -1e-5 * ga.length || ga.t > 0.99999)) {
    yb = -1.0 * yb;
    zb = -1.0 * zb;
    w = -w;
    g = qb - qa;
  }
  // The inclination of a against zb, within ±π/2: 0 for perpendicular members, about 0.64 for r =
  // 0.6 and w = 0.8. The sign of r is adapted as if a ran towards positive z.
  out->v[32] = std::atan2(w < 0 ? -r : r, std::fabs(w));
  double values[5] = {e, 0.0, k, g, Dot(ga.p - crossing, yb)};
  Vec xa = w < 0 ? -1.0 * ga.a0 : ga.a0, ya = yb;
  // A half turn of the system at b about its x axis. The distances along y and z change sign,
  // those along x do not; at a, x and y turn while z stays.
  if (reverse == 1) {
    yb = -1.0 * yb;
    zb = -1.0 * zb;
    xa = -1.0 * xa;
    ya = -1.0 * ya;
    values[3] = -values[3];
    values[4] = -values[4];
  }
  Put(out->v, gb.p);
  Put(out->v + 3, xb);
  Put(out->v + 6, yb);
  Put(out->v + 9, zb);
  Put(out->v + 12, ga.p);
  Put(out->v + 15, xa);
  Put(out->v + 18, ya);
  Put(out->v + 21, Cross(xa, ya));
  Put(out->v + 24, crossing);
  std::copy(values, values + 5, out->v + 27);
  return 1;
}

int Calc_Member_Connection(const Export_Object_Rec* a, const Export_Object_Rec* b, Member_Connection_Rec* out) {
  return Calc_Member_Connection_Oriented(a, b, out, 0);
}

int Calc_Member_Transforms_In_System(const double* system, Export_Object_Rec* const* members, const int* which,
                                     int n, Member_Transform_Set_Rec** holder) {
  if (Resize_Member_Transforms(holder, n) == 0) return 0;
  for (int k = 0; k < n; ++k) {
    double* record = (*holder)->records[k].v;
    Default_Record(record);
    if (system == nullptr || members == nullptr || !Is_Member_Export_Object(members[k])) continue;
    Joint_System_Rec target;
    // A which entry of 1 selects a second system stored directly behind the first, so the array
    // must then hold 24 doubles.
    const double* from = which != nullptr && which[k] == 1 ? system + 12 : system;
    std::copy(from, from + 12, target.v);
    Fill_Member_Transform(target, Geometry_Of(members[k]), record);
  }
  return 1;
}

int Calc_Member_Transform_In_Connection(const Member_Connection_Rec* connection, const Export_Object_Rec* member,
                                        double* out, int which) {
  if (out == nullptr) return 0;
  Default_Record(out);
  if (connection == nullptr || !Is_Member_Export_Object(member)) return 0;
  Joint_System_Rec target;
  // Selects the system at the connection's first member for 1, otherwise the one at its second
  // member.
  const double* from = which == 1 ? connection->v + 12 : connection->v;
  std::copy(from, from + 12, target.v);
  Fill_Member_Transform(target, Geometry_Of(member), out);
  return 1;
}

double Angle_About_System_Y(const Joint_System_Rec* system, const double* direction) {
  Joint_System_Rec g;
  if (system != nullptr) g = *system;
  else Global_System(&g);
  const Vec v = direction != nullptr ? At(direction) : Vec{1, 0, 0};
  const double p = Dot(At(g.v + 3), v), q = Dot(At(g.v + 9), v);
  if (p == 0 && q == 0) return 0.0;
  // Only the parts along x and z count. The minus sign makes a turn from x towards -z positive, as
  // the right-hand rule about y requires: the z axis itself gives -π/2, and a direction along y
  // gives 0.
  return std::atan2(-q, p);
}

int Project_Systems_To_Plan(const Joint_System_Rec* system, const double* shift, const Joint_System_Rec* systems,
                            int n, Plan_Point_Rec* out, Joint_System_Rec* system_out) {
  Joint_System_Rec t;
  Global_System(&t);
  if (systems == nullptr || n <= 0) {
    if (system_out != nullptr) *system_out = t;
    return systems == nullptr ? 0 : 1;
  }
  if (system != nullptr) t = *system;
  const double u = shift != nullptr ? shift[0] : 0.0, v = shift != nullptr ? shift[1] : 0.0;
  const double phi = shift != nullptr ? shift[2] : 0.0;
  const Vec x = At(t.v + 3), z = At(t.v + 9);
  // Both turned axes need the old x and z, so they are computed before either is stored; y is not
  // affected by the turn.
  const Vec xt = std::cos(phi) * x - std::sin(phi) * z, zt = std::sin(phi) * x + std::cos(phi) * z;
  Put(t.v + 3, xt);
  Put(t.v + 9, zt);
  const Vec o = At(t.v);
  for (int i = 0; out != nullptr && i < n; ++i) {
    const Vec d = At(systems[i].v) - o;
    // The shift is added after the projection, thus along the turned axes. With phi = 0, a point 2
    // along x and 3 along z and the shift (10, 20) gives (12, 23).
    out[i].x = Dot(xt, d) + u;
    out[i].y = Dot(zt, d) + v;
    // Measured against the turned axes: a system whose x axis equals the x axis before the turn
    // gets the angle -phi.
    out[i].angle = Angle_About_System_Y(&t, systems[i].v + 3);
  }
  if (system_out != nullptr) *system_out = t;
  return 1;
}
