#include "readers/read_column_topology.h"

#include <string>

#include "readers/read_stream_state.h"
#include "sim/integer.h"

namespace fenwold {

namespace {

// From build 3871 on, the simulator numbers feed and liquid-draw stages one
// lower than the column data file expects.
constexpr Integer kLastBuildWithoutStageShift = 3870;

Integer CountOf(const sim::Object& collection, std::string_view what) {
  return ToInteger(collection.Count(), what);
}

// Makes `table` entries 0 to count + 1, the upper bound reckoned as an
// Integer: a count of 32767 overflows there and stops the reader before the
// table changes.
template <typename T>
void Redim(DynamicTable<T>& table, Integer count, std::string_view upper_bound) {
  AddInteger(count, 1, upper_bound);
  table.Redim(count);
}

sim::Object ColumnFlowsheet(const sim::Object& op) { return op.Get("ColumnFlowsheet"); }

sim::Object Components(const sim::Object& op) {
  return ColumnFlowsheet(op)
      .Get("FluidCarrierList")
      .Item(Integer{0})
      .Get("FluidPackage")
      .Get("Components");
}

Integer ProgramBuild(const sim::Object& op) {
  return ToInteger(op.Get("ColumnApplication").Get("ProgramBuild").Number(), "ProgramBuild");
}

// Where a feed or product is looked for: the stream at a position of `list`,
// the first operation of its `opers`, that operation's column flowsheet, the
// stage collection `stages` of it, and each stage's stream collection `streams`.
struct StageSearch {
  const char* list;
  const char* opers;
  const char* stages;
  const char* streams;
};

constexpr StageSearch kFeedStages{"ColumnFeedList", "DownstreamOpers", "FeedColumnStages",
                                  "FeedStreams"};
constexpr StageSearch kLiquidDrawStages{"ColumnProductList", "UpstreamOpers",
                                        "LiquidDrawColumnStages", "DrawStreams"};
constexpr StageSearch kVapourDrawStages{"ColumnProductList", "UpstreamOpers",
                                        "VapourDrawColumnStages", "DrawStreams"};

// The stage collection of `search` for the stream at `position`, walked anew.
sim::Object StageCollection(const sim::Object& op, const StageSearch& search, Integer position) {
  return op.Get(search.list)
      .Item(position)
      .Get(search.opers)
      .Item(Integer{0})
      .Get("ColumnFlowsheet")
      .Get(search.stages);
}

// Calls on_match(T) for every stage T of the collection that lists a stream
// named `name` (whole, case-sensitive), in collection order and, within a
// stage, once per listing stream in order; so the last call is the last match.
template <typename OnMatch>
void ForEachListingStage(const sim::Object& op, const StageSearch& search, Integer position,
                         const std::string& name, OnMatch on_match) {
  const Integer m = CountOf(StageCollection(op, search, position), search.stages);
  for (Integer s = 0; s < m; ++s) {
    const sim::Object stage = StageCollection(op, search, position).Item(s);
    const Integer n = CountOf(stage.Get("SeparationStage").Get(search.streams), search.streams);
    for (Integer k = 0; k < n; ++k) {
      if (stage.Get("SeparationStage").Get(search.streams).Item(k).Get("name").Text() == name)
        on_match(stage);
    }
  }
}

Integer StageNumberOf(const sim::Object& stage) {
  return ToInteger(stage.Get("StageNumber").Number(), "StageNumber");
}

// Writes the stage number of `stage` into `entry`, then raises it by one for
// newer builds. The build is read after the write, so a build that cannot be
// read leaves the unadjusted number.
void StoreShiftedStageNumber(const sim::Object& op, const sim::Object& stage, Integer& entry) {
  entry = StageNumberOf(stage);
  if (ProgramBuild(op) > kLastBuildWithoutStageShift) entry = AddInteger(entry, 1, "StageNumber");
}

// Name and Kind of the stream at `position` of `list`, each read anew.
void ReadNameAndKind(const sim::Object& op, const char* list, Integer position,
                     StreamRecord& record) {
  record.Name = op.Get(list).Item(position).Get("name").Text();
  record.Kind =
      op.Get(list).Item(position).Get("IsEnergyStream").Boolean() == true ? "ENERGY" : "MATERIAL";
}

}  // namespace

void ReadColumnTopology(const sim::Object& column_operation, ColumnRecord& column,
                        const ReportProgress& progress) {
  const auto report = [&](std::string_view item, Integer i, Integer n) {
    if (progress) progress(item, static_cast<Integer>(i + 1), n);
  };

  // 1. Counts.
  column.NumStages =
      CountOf(ColumnFlowsheet(column_operation).Get("ColumnStageList"), "ColumnStageList");
  column.NumFeeds = CountOf(column_operation.Get("ColumnFeedList"), "ColumnFeedList");
  column.NumProducts = CountOf(column_operation.Get("ColumnProductList"), "ColumnProductList");

  // 2. Tables.
  Redim(column.Stages, column.NumStages, "NumStages + 1");
  Redim(column.Feeds, column.NumFeeds, "NumFeeds + 1");
  Redim(column.Products, column.NumProducts, "NumProducts + 1");

  // 3. Components.
  column.NumComponents = CountOf(Components(column_operation), "Components");
  const Integer num_components = column.NumComponents;
  for (Integer j = 0; j < num_components; ++j) {
    std::string& name = column.ComponentNames.at(j);
    name = Components(column_operation).Item(j).Get("name").Text();
  }

  // 4. Feeds.
  const Integer num_feeds = column.NumFeeds;
  for (Integer i = 0; i < num_feeds; ++i) {
    report("feed", i, num_feeds);
    StreamRecord& feed = column.Feeds.at(i);
    ReadNameAndKind(column_operation, kFeedStages.list, i, feed);
    ForEachListingStage(column_operation, kFeedStages, i, feed.Name, [&](const sim::Object& stage) {
      StoreShiftedStageNumber(column_operation, stage, column.FeedStage.at(i));
    });
  }

  // 5. Products: liquid draws, then vapour draws, so a vapour draw wins.
  const Integer num_products = column.NumProducts;
  for (Integer i = 0; i < num_products; ++i) {
    report("product", i, num_products);
    StreamRecord& product = column.Products.at(i);
    ReadNameAndKind(column_operation, kLiquidDrawStages.list, i, product);
    ForEachListingStage(
        column_operation, kLiquidDrawStages, i, product.Name, [&](const sim::Object& stage) {
          StoreShiftedStageNumber(column_operation, stage, column.ProductStage.at(i));
        });
    ForEachListingStage(column_operation, kVapourDrawStages, i, product.Name,
                        [&](const sim::Object& stage) {
                          Integer& entry = column.ProductStage.at(i);
                          entry = StageNumberOf(stage);
                        });
  }

  // 6. Pump-arounds.
  column.NumPumpArounds = CountOf(ColumnFlowsheet(column_operation).Get("ColumnPumpAroundList"),
                                  "ColumnPumpAroundList");
  const Integer num_pump_arounds = column.NumPumpArounds;
  for (Integer i = 0; i < num_pump_arounds; ++i) {
    report("pump-around", i, num_pump_arounds);
    const sim::Object pump_around = ColumnFlowsheet(column_operation)
                                        .Get("ColumnPumpAroundList")
                                        .Item(i)
                                        .As(sim::Kind::kPumpAround);
    PumpAroundRecord& record = column.PumpArounds.at(i);
    record.Name = pump_around.Get("PumpAroundName").Text();
    record.DrawStage =
        ToInteger(pump_around.Get("PumpAroundDrawStage").Get("StageIndex").Number(), "StageIndex");
    record.ReturnStage = ToInteger(
        pump_around.Get("PumpAroundReturnStage").Get("StageIndex").Number(), "StageIndex");
    ReadStreamState(pump_around.Get("PumpAroundDrawStream"), record.DrawStream);
    ReadStreamState(pump_around.Get("PumpAroundReturnStream"), record.ReturnStream);
  }
}

}  // namespace fenwold
