/*
 * Compares two column records. CompareMismatch checks the stage count, then the component count,
 * then each component name in order, and returns the first disagreement as a sentence built by
 * Mismatch, or empty text when they match. LargestDifferences takes the first record's profiles
 * from StageProfiles. For each profile, Largest scans every stage of both records through the
 * profile's value function, and the results are ranked by relative size. The second record is
 * indexed with the first's counts through checked at(), so CompareMismatch must come back empty
 * first.
 */
#include "datafile/column_compare.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "datafile/stage_profiles.h"

namespace fenwold {

namespace {

std::string Mismatch(std::string_view first_name, std::string_view second_name,
                     const std::string& reason) {
  return std::string(second_name) + " cannot be compared with " + std::string(first_name) + ": " +
         reason + ".";
}

// "1 stage", "30 stages".
std::string Count(Integer n, const char* thing) {
  return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

// One profile's largest difference, over the stages of both columns.
ProfileDifference Largest(std::string profile, const ColumnRecord& first,
                          const ColumnRecord& second,
                          const std::function<double(const StageRecord&)>& value) {
  ProfileDifference largest{std::move(profile)};
  double magnitude = 0;
  for (Integer k = 0; k < first.NumStages; ++k) {
    const double a = value(first.Stages.at(k)), b = value(second.Stages.at(k));
    // A non-finite value on either side drops the stage from both the magnitude and the search, so
    // a profile that is never finite keeps stage 0 and relative 0.
    if (!std::isfinite(a) || !std::isfinite(b)) continue;
    magnitude = std::max({magnitude, std::abs(a), std::abs(b)});
    // Stage 0 means no candidate yet. The strict comparison keeps the topmost of equal sizes, so a
    // change of -2 at stage 3 wins over +2 at stage 7.
    if (largest.stage == 0 || std::abs(b - a) > std::abs(largest.difference)) {
      largest.stage = static_cast<int>(k) + 1;
      largest.first = a;
      largest.second = b;
      largest.difference = b - a;
    }
  }
  // Example: the largest change is from 100 to 103, and the largest magnitude anywhere is 103, so
  // relative is 3 / 103, about 0.029.
  largest.relative = magnitude > 0 ? std::abs(largest.difference) / magnitude : 0;
  return largest;
}

}  // namespace

std::string CompareMismatch(const ColumnRecord& first, std::string_view first_name,
                            const ColumnRecord& second, std::string_view second_name) {
  const std::string name(first_name);
  // The first column's count goes in as a bare number, giving for example "it has 30 stages, T-100
  // has 24".
  if (second.NumStages != first.NumStages)
    return Mismatch(first_name, second_name,
                    "it has " + Count(second.NumStages, "stage") + ", " + name + " has " +
                        std::to_string(first.NumStages));
  if (second.NumComponents != first.NumComponents)
    return Mismatch(first_name, second_name,
                    "it has " + Count(second.NumComponents, "component") + ", " + name + " has " +
                        std::to_string(first.NumComponents));
  // Names are compared only after the counts agree, so both tables are read up to the same count;
  // the first differing position is reported 1-based.
  for (Integer c = 0; c < first.NumComponents; ++c)
    if (second.ComponentNames.at(c) != first.ComponentNames.at(c))
      return Mismatch(first_name, second_name,
                      "its component " + std::to_string(c + 1) + " is " +
                          second.ComponentNames.at(c) + ", in " + name + " it is " +
                          first.ComponentNames.at(c));
  return {};
}

std::vector<ProfileDifference> LargestDifferences(const ColumnRecord& first,
                                                  const ColumnRecord& second) {
  std::vector<ProfileDifference> differences;
  for (StageProfile& profile : StageProfiles(first))
    differences.push_back(Largest(std::move(profile.name), first, second, profile.value));
  // The stable sort keeps StageProfiles' order among profiles with equal relative difference.
  std::stable_sort(differences.begin(), differences.end(),
                   [](const ProfileDifference& a, const ProfileDifference& b) {
                     return a.relative > b.relative;
                   });
  return differences;
}

}  // namespace fenwold
