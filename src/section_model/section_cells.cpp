#include <cmath>
#include <cstdio>
#include <new>

#include "section_model/dwqb_model.h"

namespace {

DWQB_Cell_Item* New_Item(DWQB_Node_Rec* from, DWQB_Node_Rec* to) {
  DWQB_Model_Rec& m = DWQB_Model;
  DWQB_Cell_Item* it = m.free_items;
  if (it) m.free_items = it->next;
  else it = new (std::nothrow) DWQB_Cell_Item;
  if (!it) return nullptr;
  it->from = from;
  it->to = to;
  it->line = nullptr;
  it->prev = nullptr;
  it->next = nullptr;
  return it;
}

// Adds an item to a cell so that the items form one directed path.
void Add_Item(DWQB_Cell_Item** head, DWQB_Cell_Item* it) {
  if (!*head) { *head = it; return; }
  if (it->to == (*head)->from) {
    it->next = *head;
    (*head)->prev = it;
    *head = it;
    return;
  }
  DWQB_Cell_Item* t = *head;
  while (t->next) t = t->next;
  t->next = it;
  it->prev = t;
}

int Find_Record(DWQB_Node_Rec* n, int count) {
  for (int i = 0; i < count; ++i)
    if (DWQB_Model.bfs[i].node == n) return i;
  return -1;
}

bool Is_Ancestor(int anc, int rec) {
  const std::vector<DWQB_BFS_Rec>& b = DWQB_Model.bfs;
  for (int guard = 0; guard <= static_cast<int>(b.size()); ++guard) {
    if (rec == anc) return true;
    if (rec == 0 || b[rec].n_parents == 0) return false;
    rec = b[rec].parents[0];
  }
  return false;
}

}  // namespace

void Return_DWQB_Cell_Items() {
  DWQB_Model_Rec& m = DWQB_Model;
  for (DWQB_Cell_Item* head : m.cells) {
    while (head) {
      DWQB_Cell_Item* nx = head->next;
      head->next = m.free_items;
      m.free_items = head;
      head = nx;
    }
  }
  m.cells.clear();
  m.n_cells = -1;
  m.iter_item = nullptr;
  m.iter_cell = -1;
}

void Find_DWQB_Cell_Cycles() {
  DWQB_Model_Rec& m = DWQB_Model;
  Return_DWQB_Cell_Items();
  int N = 0;
  for (DWQB_Node_Rec* n = m.node_head; n; n = n->next) { n->work_count = 0; ++N; }
  for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) l->walk_mark = 0;
  if (N == 0 || !m.line_head) { m.n_cells = 0; return; }
  try {
    if (static_cast<int>(m.bfs.size()) < N) m.bfs.resize(N);
  } catch (const std::bad_alloc&) {
    m.n_cells = -2;
    return;
  }
  for (int i = 0; i < N; ++i) m.bfs[i] = DWQB_BFS_Rec{};
  m.bfs[0].node = m.node_head;
  int count = 1;
  for (int cur = 0; cur < N; ++cur) {
    if (cur >= count || !m.bfs[cur].node) { m.n_cells = -1; return; }
    DWQB_Node_Rec* node = m.bfs[cur].node;
    for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
      if (l->walk_mark || (l->start != node && l->end != node)) continue;
      l->walk_mark = 1;
      DWQB_Node_Rec* other = l->start == node ? l->end : l->start;
      if (!other) continue;
      const int q = Find_Record(other, count);
      DWQB_BFS_Rec& rc = m.bfs[cur];
      if (q < 0) {
        if (count >= N || rc.n_neighbours >= DWQB_MAX_NEIGHBOURS) { m.n_cells = -3; return; }
        DWQB_BFS_Rec& nr = m.bfs[count];
        nr.node = other;
        nr.parents[0] = cur;
        nr.n_parents = 1;
        rc.neighbours[rc.n_neighbours++] = count;
        ++count;
        continue;
      }
      // The line closes a cycle.
      DWQB_BFS_Rec& rq = m.bfs[q];
      if (rq.n_parents >= DWQB_MAX_PARENTS || rc.n_neighbours >= DWQB_MAX_NEIGHBOURS ||
          static_cast<int>(m.cells.size()) >= DWQB_MAX_CELLS || rq.n_parents == 0) {
        m.n_cells = -3;
        return;
      }
      const int p = rq.parents[rq.n_parents - 1];
      rq.parents[rq.n_parents++] = cur;
      rc.neighbours[rc.n_neighbours++] = q;
      DWQB_Cell_Item* head = nullptr;
      bool failed = false;
      auto add = [&](int from, int to) {
        DWQB_Cell_Item* it = New_Item(m.bfs[from].node, m.bfs[to].node);
        if (!it) { failed = true; return; }
        Add_Item(&head, it);
      };
      add(p, q);
      int r = p;
      while (!failed && !Is_Ancestor(r, cur)) {
        const int par = m.bfs[r].parents[0];
        add(par, r);
        r = par;
      }
      const int anc = r;
      if (!failed) add(q, cur);
      for (int c = cur; !failed && c != anc;) {
        const int par = m.bfs[c].parents[0];
        add(c, par);
        c = par;
      }
      m.cells.push_back(head);
      if (failed) { m.n_cells = -2; return; }
      for (DWQB_Cell_Item* it = head; it; it = it->next) {
        for (DWQB_Line_Rec* k = m.line_head; k; k = k->next) {
          if ((k->start == it->from && k->end == it->to) || (k->start == it->to && k->end == it->from)) {
            it->line = k;
            break;
          }
        }
        if (!it->line) std::printf("Chaos: keine (Zell)-Linie gefunden!\n");
      }
    }
  }
  m.n_cells = static_cast<int>(m.cells.size());
}

DWQB_Node_Rec* Next_DWQB_Free_End(DWQB_Line_Rec** line) {
  DWQB_Model_Rec& m = DWQB_Model;
  if (line) *line = nullptr;
  for (DWQB_Node_Rec* n = m.node_head; n; n = n->next)
    if (n->work_count == 1) return n;
  const int N = Count_DWQB_Nodes();
  for (int i = 0; i < N && i < static_cast<int>(m.bfs.size()); ++i) {
    DWQB_BFS_Rec& r = m.bfs[i];
    if (!r.node || r.countdown <= 1) continue;
    DWQB_Node_Rec* pn = m.bfs[r.parents[r.countdown - 1]].node;
    --r.countdown;
    if (line) {
      for (DWQB_Line_Rec* l = m.line_head; l; l = l->next) {
        if ((l->start == r.node && l->end == pn) || (l->start == pn && l->end == r.node)) {
          *line = l;
          break;
        }
      }
    }
    return r.node;
  }
  return nullptr;
}

DWQB_Line_Rec* Next_DWQB_Cell_Line(int* sign) {
  DWQB_Model_Rec& m = DWQB_Model;
  DWQB_Cell_Item* it = m.iter_item;
  if (!it) return nullptr;
  if (m.iter_cell < 0) {
    m.iter_item = it->next;
    if (sign) *sign = (it->line && it->from == it->line->start) ? 1 : -1;
    return it->line;
  }
  if (m.iter_cell >= static_cast<int>(m.cells.size())) return nullptr;
  for (; it; it = it->next) {
    for (DWQB_Cell_Item* o = m.cells[m.iter_cell]; o; o = o->next) {
      if (o->line && o->line == it->line) {
        m.iter_item = it->next;
        if (sign) *sign = o->from == it->from ? 1 : -1;
        return it->line;
      }
    }
  }
  m.iter_item = nullptr;
  return nullptr;
}

void Solve_Cell_System(double* M, double* rhs1, double* rhs2, double* rhs3, int n, int count) {
  if (!M || n <= 0) return;
  double* rhs[3] = {rhs1, rhs2, rhs3};
  const int nr = count == 3 ? 3 : 1;
  auto A = [&](int i, int j) -> double& { return M[i * n + j]; };
  for (int i = 0; i < n; ++i) {
    if (A(i, i) == 0.0) continue;
    for (int j = i + 1; j < n; ++j) {
      if (A(j, j) == 0.0) continue;
      const double f = A(j, i) / A(i, i);
      for (int k = i + 1; k < n; ++k)
        if (A(k, k) != 0.0) A(j, k) -= f * A(i, k);
      for (int r = 0; r < nr; ++r)
        if (rhs[r]) rhs[r][j] -= f * rhs[r][i];
    }
  }
  for (int j = n - 1; j >= 0; --j) {
    for (int r = 0; r < nr; ++r) {
      if (!rhs[r]) continue;
      if (A(j, j) == 0.0) { rhs[r][j] = 0.0; continue; }
      double s = rhs[r][j];
      for (int k = j + 1; k < n; ++k)
        if (A(k, k) != 0.0) s -= A(j, k) * rhs[r][k];
      rhs[r][j] = s / A(j, j);
    }
  }
}

void Solve_Cell_System_1(double* M, double* rhs, int n) { Solve_Cell_System(M, rhs, nullptr, nullptr, n, 1); }
