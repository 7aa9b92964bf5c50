#ifndef FENWOLD_RECORD_COLUMN_RECORD_H_
#define FENWOLD_RECORD_COLUMN_RECORD_H_

// The in-memory record of the chosen column: filled by the readers, read by the
// column data file writer. Physical values are held in the unit the readers ask
// the simulator for (noted per field); compositions are mole fractions. Entry j
// of every composition table and of ComponentNames is component j of the
// column's fluid package. Only these entries belong to the current column:
// Feeds 0..NumFeeds-1, Products 0..NumProducts-1, Stages 0..NumStages-1,
// PumpArounds 0..NumPumpArounds-1, components 0..NumComponents-1.

#include <string>

#include "record/table.h"
#include "sim/integer.h"

namespace fenwold {

inline constexpr int kMaxFeedStages = 11;     // FeedStage entries 0..10
inline constexpr int kMaxProductStages = 21;  // ProductStage entries 0..20
inline constexpr int kMaxPumpArounds = 11;    // PumpArounds entries 0..10
inline constexpr int kMaxComponents = 101;    // component entries 0..100

using Composition = FixedTable<double, kMaxComponents>;

// The state of one stream.
struct StreamRecord {
  std::string Name;           // the stream's name (feeds and products only)
  std::string SecondText;     // carried but not filled
  std::string Kind;           // "MATERIAL" or "ENERGY" (feeds and products only)
  double Temperature = 0;     // C
  double Pressure = 0;        // kPa
  double Reserved1 = 0;       // carried but not filled
  double Reserved2 = 0;       // carried but not filled
  double LiquidFlow = 0;      // kgmole/s
  double VapourFlow = 0;      // kgmole/s
  double LiquidEnthalpy = 0;  // kJ/kgmole
  double LiquidEntropy = 0;   // kJ/kgmole-C
  double VapourEnthalpy = 0;  // kJ/kgmole
  double VapourEntropy = 0;   // kJ/kgmole-C
  Composition LiquidComposition{"LiquidComposition"};
  Composition VapourComposition{"VapourComposition"};
  double Reserved3 = 0, Reserved4 = 0, Reserved5 = 0, Reserved6 = 0, Reserved7 = 0;  // not filled
};

// The state of one stage.
struct StageRecord {
  double Temperature = 0;     // C
  double Pressure = 0;        // kPa
  double HeatDuty = 0;        // kJ/s; 0 when the simulator does not know it
  double LiquidFlow = 0;      // kgmole/s, less the liquid drawn off at the end stages
  double VapourFlow = 0;      // kgmole/s, less the vapour drawn off at the end stages
  double LiquidEnthalpy = 0;  // kJ/kgmole
  double VapourEnthalpy = 0;  // kJ/kgmole
  double LiquidEntropy = 0;   // kJ/kgmole-C
  double VapourEntropy = 0;   // kJ/kgmole-C
  Composition LiquidComposition{"LiquidComposition"};
  Composition VapourComposition{"VapourComposition"};
  double LiquidDensity = 0;             // kgmole/m3
  double VapourDensity = 0;             // kgmole/m3
  double LiquidMolecularWeight = 0;     // plain number
  double VapourMolecularWeight = 0;     // plain number
  double SurfaceTension = 0;            // dyne/cm; 0 when the simulator does not know it
  double Reserved1 = 0, Reserved2 = 0;  // carried but not filled
};

// One pump-around of the column.
struct PumpAroundRecord {
  std::string Name;
  StreamRecord DrawStream;  // Name, Kind and SecondText not filled
  Integer DrawStage = 0;    // 0-based stage position (StageIndex), unadjusted
  StreamRecord ReturnStream;
  Integer ReturnStage = 0;  // 0-based stage position (StageIndex), unadjusted
};

// The chosen column.
struct ColumnRecord {
  std::string Name;
  Integer NumFeeds = 0;                                        // material and energy
  Integer NumMaterialFeeds = 0;                                // set by the conversion command
  FixedTable<Integer, kMaxFeedStages> FeedStage{"FeedStage"};  // stage number of Feeds(i)
  DynamicTable<StreamRecord> Feeds{"Feeds"};                   // 0..NumFeeds+1
  Integer NumProducts = 0;
  Integer NumMaterialProducts = 0;
  FixedTable<Integer, kMaxProductStages> ProductStage{"ProductStage"};
  DynamicTable<StreamRecord> Products{"Products"};  // 0..NumProducts+1
  Integer NumStages = 0;
  Integer NumComponents = 0;
  Integer Reserved = 0;  // carried but not filled
  Integer NumPumpArounds = 0;
  FixedTable<PumpAroundRecord, kMaxPumpArounds> PumpArounds{"PumpArounds"};
  FixedTable<std::string, kMaxComponents> ComponentNames{"ComponentNames"};
  DynamicTable<StageRecord> Stages{"Stages"};  // 0..NumStages+1; stage i is numbered i + 1
};

}  // namespace fenwold

#endif  // FENWOLD_RECORD_COLUMN_RECORD_H_
