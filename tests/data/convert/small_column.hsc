{
  "$format": "fenwold-case/1",
  "$is": ["case"],
  "name": "small",
  "CaseTitle": "Small column",
  "CaseValid": 1,
  "Application": { "ProgramBuild": 3871 },
  "Flowsheet": {
    "Operations": [
      {
        "name": "T-1", "$is": ["columnOperation"],
        "VisibleTypeName": "Distillation", "TypeName": "distillation", "IsValid": true,
        "ColumnApplication": { "$ref": "/Application" },
        "ColumnFeedList": [ { "$ref": "/Flowsheet/Streams/0" }, { "$ref": "/Flowsheet/Streams/1" } ],
        "ColumnProductList": [ { "$ref": "/Flowsheet/Streams/2" }, { "$ref": "/Flowsheet/Streams/3" } ],
        "ColumnFlowsheet": {
          "ColumnStageList": [
            {
              "StageNumber": 0,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 0,
                "FeedStreams": [],
                "DrawStreams": [ { "$ref": "/Flowsheet/Streams/2" } ],
                "StageDrawList": [ { "$ref": "/Flowsheet/Streams/2" } ],
                "ExternalHeatFlow": { "$value": null, "$unit": "kJ/s" },
                "Temperature": { "$value": 40, "$unit": "C" },
                "Pressure": { "$value": 1000, "$unit": "kPa" },
                "StageLiquidFlow": { "$value": 0.5, "$unit": "kgmole/s" },
                "StageVapourFlow": { "$value": 0.75, "$unit": "kgmole/s" },
                "StageLiquid": {
                  "MolarFractionsValue": [0.75, 0.25],
                  "MolarEnthalpy": { "$value": -110000, "$unit": "kJ/kgmole" },
                  "MolarEntropy": { "$value": 120.5, "$unit": "kJ/kgmole-C" },
                  "MolarDensity": { "$value": 11.5, "$unit": "kgmole/m3" },
                  "MolecularWeightValue": 47.6,
                  "FluidPhaseList": [ { "PhaseType": 1, "SurfaceTension": { "$value": 7.5, "$unit": "dyne/cm" } },
                                     { "PhaseType": 1, "SurfaceTension": { "$value": null, "$unit": "dyne/cm" } } ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.875, 0.125],
                  "MolarEnthalpy": { "$value": -95000, "$unit": "kJ/kgmole" },
                  "MolarEntropy": { "$value": 210.25, "$unit": "kJ/kgmole-C" },
                  "MolarDensity": { "$value": 0.5, "$unit": "kgmole/m3" },
                  "MolecularWeightValue": 45.85
                }
              }
            },
            {
              "StageNumber": 1,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 1,
                "FeedStreams": [ { "$ref": "/Flowsheet/Streams/0" }, { "$ref": "/Flowsheet/Streams/1" } ],
                "DrawStreams": [ { "$ref": "/Flowsheet/Streams/3" } ],
                "StageDrawList": [ { "$ref": "/Flowsheet/Streams/3" } ],
                "ExternalHeatFlow": { "$value": 1500, "$unit": "kJ/s" },
                "Temperature": { "$value": 90, "$unit": "C" },
                "Pressure": { "$value": 1020, "$unit": "kPa" },
                "StageLiquidFlow": { "$value": 0.75, "$unit": "kgmole/s" },
                "StageVapourFlow": { "$value": 0.25, "$unit": "kgmole/s" },
                "StageLiquid": {
                  "MolarFractionsValue": [0.25, 0.75],
                  "MolarEnthalpy": { "$value": -130000, "$unit": "kJ/kgmole" },
                  "MolarEntropy": { "$value": 150.5, "$unit": "kJ/kgmole-C" },
                  "MolarDensity": { "$value": 10.25, "$unit": "kgmole/m3" },
                  "MolecularWeightValue": 54.6,
                  "FluidPhaseList": [ { "PhaseType": 1, "SurfaceTension": { "$value": 9.25, "$unit": "dyne/cm" } },
                                     { "PhaseType": 1, "SurfaceTension": { "$value": null, "$unit": "dyne/cm" } } ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.5, 0.5],
                  "MolarEnthalpy": { "$value": -112000, "$unit": "kJ/kgmole" },
                  "MolarEntropy": { "$value": 230.75, "$unit": "kJ/kgmole-C" },
                  "MolarDensity": { "$value": 0.625, "$unit": "kgmole/m3" },
                  "MolecularWeightValue": 51.1
                }
              }
            }
          ],
          "FeedColumnStages": [ { "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/1" } ],
          "LiquidDrawColumnStages": [ { "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/1" } ],
          "VapourDrawColumnStages": [ { "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0" } ],
          "FluidCarrierList": [ { "FluidPackage": { "Components": [ { "name": "Propane" }, { "name": "n-Butane" } ] } } ],
          "ColumnPumpAroundList": []
        }
      },
      { "name": "E-1", "VisibleTypeName": "Heater", "TypeName": "heater", "IsValid": true }
    ],
    "Streams": [
      {
        "name": "Feed", "$is": ["stream"], "IsEnergyStream": false,
        "DownstreamOpers": [ { "$ref": "/Flowsheet/Operations/0" } ], "UpstreamOpers": [],
        "StreamTemperature": { "$value": 60, "$unit": "C" },
        "StreamPressure": { "$value": 1100, "$unit": "kPa" },
        "StreamMolarFlow": { "$value": 1, "$unit": "kgmole/s" },
        "StreamVapourFraction": 0,
        "StreamComponentList": [ { "name": "Propane" }, { "name": "n-Butane" } ],
        "StreamAttachedList": [],
        "StreamFluid": {
          "FluidPhaseList": [
            { "PhaseType": 1, "MolarFractionsValue": [0.5, 0.5],
              "MolarEnthalpy": { "$value": -120000, "$unit": "kJ/kgmole" },
              "MolarEntropy": { "$value": 140.5, "$unit": "kJ/kgmole-C" } }
          ]
        }
      },
      { "name": "Q-in", "$is": ["stream"], "IsEnergyStream": true,
        "DownstreamOpers": [ { "$ref": "/Flowsheet/Operations/0" } ], "UpstreamOpers": [] },
      {
        "name": "Top", "$is": ["stream"], "IsEnergyStream": false,
        "DownstreamOpers": [], "UpstreamOpers": [ { "$ref": "/Flowsheet/Operations/0" } ],
        "StreamTemperature": { "$value": 40, "$unit": "C" },
        "StreamPressure": { "$value": 1000, "$unit": "kPa" },
        "StreamMolarFlow": { "$value": 0.5, "$unit": "kgmole/s" },
        "StreamVapourFraction": 1,
        "StreamComponentList": [ { "name": "Propane" }, { "name": "n-Butane" } ],
        "StreamAttachedList": [],
        "StreamFluid": {
          "FluidPhaseList": [
            { "PhaseType": 0, "MolarFractionsValue": [0.875, 0.125],
              "MolarEnthalpy": { "$value": -95000, "$unit": "kJ/kgmole" },
              "MolarEntropy": { "$value": 210.25, "$unit": "kJ/kgmole-C" } }
          ]
        }
      },
      {
        "name": "Bottom", "$is": ["stream"], "IsEnergyStream": false,
        "DownstreamOpers": [], "UpstreamOpers": [ { "$ref": "/Flowsheet/Operations/0" } ],
        "StreamTemperature": { "$value": 90, "$unit": "C" },
        "StreamPressure": { "$value": 1020, "$unit": "kPa" },
        "StreamMolarFlow": { "$value": 0.5, "$unit": "kgmole/s" },
        "StreamVapourFraction": 0,
        "StreamComponentList": [ { "name": "Propane" }, { "name": "n-Butane" } ],
        "StreamAttachedList": [],
        "StreamFluid": {
          "FluidPhaseList": [
            { "PhaseType": 1, "MolarFractionsValue": [0.125, 0.875],
              "MolarEnthalpy": { "$value": -130000, "$unit": "kJ/kgmole" },
              "MolarEntropy": { "$value": 150.5, "$unit": "kJ/kgmole-C" } }
          ]
        }
      }
    ],
    "FlowsheetStreamList": { "$ref": "/Flowsheet/Streams" },
    "FlowsheetBlockList": { "$ref": "/Flowsheet/Operations" }
  }
}
