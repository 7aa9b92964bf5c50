#ifndef FENWOLD_DATAFILE_COLUMN_FILE_LAYOUT_H_
#define FENWOLD_DATAFILE_COLUMN_FILE_LAYOUT_H_

// The texts of the column data file's repeated blocks, shared by the writer
// (column_file.h) and the reader (column_file_reader.h) so that both follow
// one layout: the seven stage blocks of the stage by stage information, and
// the key texts of the feed and product sections.

#include "datafile/print_line.h"
#include "record/column_record.h"

namespace fenwold::layout {

// Section H: stage by stage information, seven blocks with no empty line
// between them. Each block is a heading and one line a stage: the key, the
// stage number twice, then one or two values. The key texts of the last four
// blocks are followed by a next-zone separator, so their first number begins
// at column 28; the first block has narrower separators around the numbers.
struct StageBlock {
  const char* heading;
  const char* key;
  Separator after_key;
  const char* number_separator;  // after each of the two stage numbers
  double StageRecord::*first;
  double StageRecord::*second;  // null for a block of one value
};

inline constexpr StageBlock kStageBlocks[] = {
    {"[###                  Stage No.     Temperature       Pressure]", "CSM_StgByStgTempPress = ",
     Separator::kJoin, " ,  ", &StageRecord::Temperature, &StageRecord::Pressure},
    {"[###                  Stage No.     Liquid Flow    Vapour Flow]", "CSM_StgByStgLFlowVFlow = ",
     Separator::kJoin, " ,   ", &StageRecord::LiquidFlow, &StageRecord::VapourFlow},
    {"[###                  Stage No.     Liq. Enthalpy   Vap. Enthalpy]",
     "CSM_StgByStgLVEnthalpy = ", Separator::kJoin, " ,   ", &StageRecord::LiquidEnthalpy,
     &StageRecord::VapourEnthalpy},
    {"[###                  Stage No.  Liq. Entropy    Vap. Entropy]", "CSM_StgByStgLVEntropy = ",
     Separator::kNextZone, " ,   ", &StageRecord::LiquidEntropy, &StageRecord::VapourEntropy},
    {"[###                  Stage No.  Liq. Density    Vap. Density]", "CSM_StgByStgLVDensity  =  ",
     Separator::kNextZone, " ,   ", &StageRecord::LiquidDensity, &StageRecord::VapourDensity},
    {"[###                  Stage No.  Liq. Molecular Weight    Vap. Molecular Weight]",
     "CSM_StgByStgLVMoleMass  =  ", Separator::kNextZone, " ,   ",
     &StageRecord::LiquidMolecularWeight, &StageRecord::VapourMolecularWeight},
    {"[###                  Stage No.  Liq. Surface Tension]", "CSM_StgByStgSurfaceTen  =  ",
     Separator::kNextZone, " ,   ", &StageRecord::SurfaceTension, nullptr},
};

// The key texts of section K (feeds) or L (products), which differ only in
// their texts and in the separator after the temperature.
struct StreamSection {
  const char* heading;
  const char* name;
  const char* temp_press;
  Separator after_temperature;
  const char* flows;
  const char* enthalpy;
  const char* entropy;
  const char* compositions;
  const char* composition_heading;  // ahead of each stream's composition lines
  const char* composition;
};

inline constexpr StreamSection kFeedSection = {
    "[### Feed Information]",
    "CSM_FeedName       =    ",
    "CSM_FeedTempPress  =    ",
    Separator::kNextZone,
    "CSM_FeedLFlowVFlow =    ",
    "CSM_FeedLVEnthalpy =    ",
    "CSM_FeedLVEntropy  =    ",
    "[### Feed Compositions (Molar Fraction)]",
    "[###          Stage     Compn   Liquid        Vapour]",
    "CSM_FeedCompn = ",
};

inline constexpr StreamSection kProductSection = {
    "[### Product Information]",
    "CSM_ProdName       =  ",
    "CSM_ProdTempPress  =  ",
    Separator::kJoin,
    "CSM_ProdLFlowVFlow = ",
    "CSM_ProdLVEnthalpy =  ",
    "CSM_ProdLVEntropy  = ",
    "[### Product Compositions (Molar Fraction)]",
    "[###        Product      CompnLiquid     Vapour]",
    "CSM_ProdCompn = ",
};

}  // namespace fenwold::layout

#endif  // FENWOLD_DATAFILE_COLUMN_FILE_LAYOUT_H_
