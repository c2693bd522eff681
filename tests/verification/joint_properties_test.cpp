// Properties every verification keeps, over seeded variations of the deck's positions (see
// joint_properties.h): each failure names the position, its seed and the property. The values
// compared are those of the program run against itself: a combination is verified from the
// joint as entered, whatever was verified before it in the run or in the process.
//
// The default seeds visit every position of the deck once; JX_PROPERTY_SEEDS=n runs seeds 0 to
// n − 1 (and every combination alone), JX_PROPERTY_SEED=s replays the one seed s.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "joint_properties.h"

namespace {

using namespace joint_properties;

void Expect_Same_Combinations(const char* property, unsigned seed, const Run_Values& a, const Run_Values& b,
                              const std::vector<int>& combinations) {
  if (!b.ok) {
    ADD_FAILURE() << property << ": " << Name_Of(seed) << ": no results";
    return;
  }
  for (int k : combinations) {
    const std::string d = Difference(a, b, k);
    if (!d.empty()) ADD_FAILURE() << property << ": " << Name_Of(seed) << ": " << d;
  }
}

void Expect_Same_List(unsigned seed, const Run_Values& first, const Run_Values& again) {
  const std::string& a = first.list;
  const std::string& b = again.list;
  if (a == b) return;
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  ADD_FAILURE() << "second verification: " << Name_Of(seed) << ": the list differs from character " << at << ": \""
                << a.substr(at > 60 ? at - 60 : 0, 160) << "\" against \"" << b.substr(at > 60 ? at - 60 : 0, 160)
                << "\"";
}

}  // namespace

// Per seed: the combinations in their order (with a list), in another order (reversed or
// shuffled by turns), some or each of them alone; every combination gives the values it gives
// in the order generated, and the joint's maximum does not depend on the order. Then the window's
// road: the previous seed's joint verified again after this one, with the same values and list.
TEST(Joint_Properties, A_Combination_Gives_The_Same_Values_In_Any_Order_Alone_And_Again) {
  const Seed_Range seeds = Seeds();
  Run_Values previous;
  unsigned previous_seed = 0;
  for (unsigned seed = seeds.first; seed < seeds.end; ++seed) {
    const Run_Values first = Verify(seed, {}, true);
    if (!first.ok) {
      ADD_FAILURE() << "read: " << Name_Of(seed);
      continue;
    }
    const int n = static_cast<int>(first.cases.size());
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> other(order.rbegin(), order.rend());
    std::mt19937 rng(seed + 1000u);
    if (seed % 2 == 1) std::shuffle(other.begin(), other.end(), rng);
    const char* property = seed % 2 == 1 ? "shuffled order" : "reversed order";
    const Run_Values v = Verify(seed, other, false);
    Expect_Same_Combinations(property, seed, first, v, order);
    if (v.ok && (!Same(v.max_utilisation, first.max_utilisation) || v.not_all_verified != first.not_all_verified))
      ADD_FAILURE() << property << ": " << Name_Of(seed) << ": max U " << v.max_utilisation << " != "
                    << first.max_utilisation << ", not all verified " << v.not_all_verified << " != "
                    << first.not_all_verified;
    // Alone: the combination that turns the moments (every one in a deep run).
    std::vector<int> alone = {1};
    if (seeds.deep) alone = order;
    for (int k : alone) Expect_Same_Combinations("alone", seed, first, Verify(seed, {k}, false), {k});
    if (previous.ok) {
      const Run_Values again = Verify(previous_seed, {}, true);
      std::vector<int> all(previous.cases.size());
      std::iota(all.begin(), all.end(), 0);
      Expect_Same_Combinations("second verification", previous_seed, previous, again, all);
      Expect_Same_List(previous_seed, previous, again);
    }
    previous = first;
    previous_seed = seed;
  }
}
