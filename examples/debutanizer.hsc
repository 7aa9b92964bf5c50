{
  "$format": "fenwold-case/1",
  "$is": ["case"],
  "name": "debutanizer",
  "CaseTitle": "Debutanizer T-100",
  "CaseValid": 1,
  "Application": {"name": "Simulator", "ProgramBuild": 3871},
  "Flowsheet": {
    "name": "Main",
    "FluidCarrierList": [
      {
        "name": "Basis-1",
        "FluidPackage": {
          "name": "Basis-1",
          "Components": [
            {"name": "Propane"},
            {"name": "i-Butane"},
            {"name": "n-Butane"},
            {"name": "i-Pentane"},
            {"name": "n-Pentane"},
            {"name": "n-Hexane"}
          ]
        }
      }
    ],
    "Operations": [
      {
        "name": "T-100",
        "$is": ["columnOperation"],
        "VisibleTypeName": "Distillation",
        "TypeName": "distillation",
        "IsValid": true,
        "ColumnApplication": {"$ref": "/Application"},
        "ColumnFeedList": [{"$ref": "/Flowsheet/Streams/3"}, {"$ref": "/Flowsheet/Streams/5"}],
        "ColumnProductList": [
          {"$ref": "/Flowsheet/Streams/0"},
          {"$ref": "/Flowsheet/Streams/1"},
          {"$ref": "/Flowsheet/Streams/2"},
          {"$ref": "/Flowsheet/Streams/4"}
        ],
        "ColumnFlowsheet": {
          "name": "T-100",
          "FluidCarrierList": {"$ref": "/Flowsheet/FluidCarrierList"},
          "Operations": [
            {"name": "Condenser", "VisibleTypeName": "Condenser", "TypeName": "totalcondenser"},
            {"name": "Main TS", "VisibleTypeName": "Tray Section", "TypeName": "traysection"},
            {"name": "Reboiler", "VisibleTypeName": "Reboiler", "TypeName": "bpreboiler"}
          ],
          "Streams": [
            {
              "name": "LPG",
              "$is": ["stream"],
              "IsEnergyStream": false,
              "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/0"}],
              "DownstreamOpers": [],
              "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/0"}],
              "StreamTemperature": {"$ref": "/Flowsheet/Streams/0/StreamTemperature"},
              "StreamPressure": {"$ref": "/Flowsheet/Streams/0/StreamPressure"},
              "StreamMolarFlow": {"$ref": "/Flowsheet/Streams/0/StreamMolarFlow"},
              "StreamVapourFraction": {"$ref": "/Flowsheet/Streams/0/StreamVapourFraction"},
              "StreamComponentList": {"$ref": "/Flowsheet/Streams/0/StreamComponentList"},
              "StreamFluid": {"$ref": "/Flowsheet/Streams/0/StreamFluid"}
            },
            {
              "name": "Naphtha",
              "$is": ["stream"],
              "IsEnergyStream": false,
              "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/2"}],
              "DownstreamOpers": [],
              "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/2"}],
              "StreamTemperature": {"$ref": "/Flowsheet/Streams/1/StreamTemperature"},
              "StreamPressure": {"$ref": "/Flowsheet/Streams/1/StreamPressure"},
              "StreamMolarFlow": {"$ref": "/Flowsheet/Streams/1/StreamMolarFlow"},
              "StreamVapourFraction": {"$ref": "/Flowsheet/Streams/1/StreamVapourFraction"},
              "StreamComponentList": {"$ref": "/Flowsheet/Streams/1/StreamComponentList"},
              "StreamFluid": {"$ref": "/Flowsheet/Streams/1/StreamFluid"}
            },
            {
              "name": "Side Draw",
              "$is": ["stream"],
              "IsEnergyStream": false,
              "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/1"}],
              "DownstreamOpers": [],
              "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/1"}],
              "StreamTemperature": {"$ref": "/Flowsheet/Streams/2/StreamTemperature"},
              "StreamPressure": {"$ref": "/Flowsheet/Streams/2/StreamPressure"},
              "StreamMolarFlow": {"$ref": "/Flowsheet/Streams/2/StreamMolarFlow"},
              "StreamVapourFraction": {"$ref": "/Flowsheet/Streams/2/StreamVapourFraction"},
              "StreamComponentList": {"$ref": "/Flowsheet/Streams/2/StreamComponentList"},
              "StreamFluid": {"$ref": "/Flowsheet/Streams/2/StreamFluid"}
            },
            {
              "name": "Debutanizer Feed",
              "$is": ["stream"],
              "IsEnergyStream": false,
              "UpstreamOpers": [],
              "DownstreamOpers": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/1"}],
              "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/1"}],
              "StreamTemperature": {"$ref": "/Flowsheet/Streams/3/StreamTemperature"},
              "StreamPressure": {"$ref": "/Flowsheet/Streams/3/StreamPressure"},
              "StreamMolarFlow": {"$ref": "/Flowsheet/Streams/3/StreamMolarFlow"},
              "StreamVapourFraction": {"$ref": "/Flowsheet/Streams/3/StreamVapourFraction"},
              "StreamComponentList": {"$ref": "/Flowsheet/Streams/3/StreamComponentList"},
              "StreamFluid": {"$ref": "/Flowsheet/Streams/3/StreamFluid"}
            },
            {
              "name": "Condenser Q",
              "$is": ["stream"],
              "IsEnergyStream": true,
              "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/0"}],
              "DownstreamOpers": [],
              "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/0"}],
              "HeatFlow": {"$ref": "/Flowsheet/Streams/4/HeatFlow"}
            },
            {
              "name": "Reboiler Q",
              "$is": ["stream"],
              "IsEnergyStream": true,
              "UpstreamOpers": [],
              "DownstreamOpers": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/2"}],
              "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/2"}],
              "HeatFlow": {"$ref": "/Flowsheet/Streams/5/HeatFlow"}
            },
            {
              "name": "PA-1 Draw",
              "$is": ["stream"],
              "IsEnergyStream": false,
              "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/1"}],
              "DownstreamOpers": [],
              "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/1"}],
              "StreamTemperature": {"$value": 342.6198, "$unit": "K"},
              "StreamPressure": {"$value": 1038.5, "$unit": "kPa"},
              "StreamMolarFlow": {"$value": 60.0, "$unit": "kgmole/h"},
              "StreamVapourFraction": 0.0,
              "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
              "StreamFluid": {
                "MolarFractionsValue": {
                  "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/6/StreamFluid/FluidPhaseList/0/MolarFractionsValue"
                },
                "MolarEnthalpy": {
                  "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/6/StreamFluid/FluidPhaseList/0/MolarEnthalpy"
                },
                "MolarEntropy": {
                  "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/6/StreamFluid/FluidPhaseList/0/MolarEntropy"
                },
                "FluidPhaseList": [
                  {
                    "PhaseType": 1,
                    "MolarFractionsValue": [0.1077242921, 0.3220586535, 0.4799209381, 0.0328925368, 0.0328046422, 0.0245989373],
                    "MolarEnthalpy": {"$value": -140818.2, "$unit": "kJ/kgmole"},
                    "MolarEntropy": {"$value": 263.8662, "$unit": "kJ/kgmole-C"},
                    "MolarDensity": {"$value": 8.62993, "$unit": "kgmole/m3"},
                    "MolecularWeightValue": 58.22369,
                    "SurfaceTension": {"$value": 6.282066, "$unit": "dyne/cm"}
                  }
                ]
              }
            },
            {
              "name": "PA-1 Return",
              "$is": ["stream"],
              "IsEnergyStream": false,
              "UpstreamOpers": [],
              "DownstreamOpers": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/1"}],
              "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/1"}],
              "StreamTemperature": {"$value": 317.6198, "$unit": "K"},
              "StreamPressure": {"$value": 1037.1, "$unit": "kPa"},
              "StreamMolarFlow": {"$value": 60.0, "$unit": "kgmole/h"},
              "StreamVapourFraction": 0.0,
              "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
              "StreamFluid": {
                "MolarFractionsValue": {
                  "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/7/StreamFluid/FluidPhaseList/0/MolarFractionsValue"
                },
                "MolarEnthalpy": {
                  "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/7/StreamFluid/FluidPhaseList/0/MolarEnthalpy"
                },
                "MolarEntropy": {
                  "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/7/StreamFluid/FluidPhaseList/0/MolarEntropy"
                },
                "FluidPhaseList": [
                  {
                    "PhaseType": 1,
                    "MolarFractionsValue": [0.1077242921, 0.3220586535, 0.4799209381, 0.0328925368, 0.0328046422, 0.0245989373],
                    "MolarEnthalpy": {"$value": -145595.0, "$unit": "kJ/kgmole"},
                    "MolarEntropy": {"$value": 250.4074, "$unit": "kJ/kgmole-C"},
                    "MolarDensity": {"$value": 9.269049, "$unit": "kgmole/m3"},
                    "MolecularWeightValue": 58.22369,
                    "SurfaceTension": {"$value": 8.878525, "$unit": "dyne/cm"}
                  }
                ]
              }
            }
          ],
          "FlowsheetStreamList": {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams"},
          "FlowsheetBlockList": {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations"},
          "ColumnStageList": [
            {
              "name": "Condenser",
              "StageNumber": 0,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 0,
                "Temperature": {"$value": 64.45021, "$unit": "C"},
                "Pressure": {"$value": 10.0, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": -1867.419, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 336.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 0.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [
                  {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/0"},
                  {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/4"}
                ],
                "StageDrawList": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/0"}],
                "StageLiquid": {
                  "MolarFractionsValue": [0.1190476112, 0.3558100424, 0.5250227148, 0.0001123839, 7.2477e-06, 0.0],
                  "MolarEnthalpy": {"$value": -138618.8, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 253.9959, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 8.881007, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 56.45492,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.304491, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.2802292602, 0.3449730423, 0.3747614032, 3.45377e-05, 1.7566e-06, 0.0],
                  "MolarEnthalpy": {"$value": -118732.6, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 296.6499, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4243495, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 54.19301,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "1__Main TS",
              "StageNumber": 1,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 1,
                "Temperature": {"$value": 66.13975, "$unit": "C"},
                "Pressure": {"$value": 10.35, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 231.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 336.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.1185086645, 0.3542036054, 0.522876043, 0.0016725937, 0.0015682781, 0.0011708153],
                  "MolarEnthalpy": {"$value": -138440.5, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 255.3405, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 8.82724, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 56.5391,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.156212, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.2787823814, 0.3447214593, 0.375485281, 0.000519378, 0.0003847678, 0.0001067325],
                  "MolarEnthalpy": {"$value": -118610.7, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 297.0453, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4386633, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 54.22848,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "2__Main TS",
              "StageNumber": 2,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 2,
                "Temperature": {"$value": 66.40392, "$unit": "C"},
                "Pressure": {"$value": 10.357, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 231.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 336.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.1176856648, 0.3517504923, 0.5195979627, 0.0040551156, 0.0039520532, 0.0029587114],
                  "MolarEnthalpy": {"$value": -138620.6, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 256.087, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 8.811554, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 56.66766,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.164693, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.2781151113, 0.3441400851, 0.3752299198, 0.0012671422, 0.0009760034, 0.0002717382],
                  "MolarEnthalpy": {"$value": -118630.3, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 297.3009, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4385612, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 54.26125,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "3__Main TS",
              "StageNumber": 3,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 3,
                "Temperature": {"$value": 66.79184, "$unit": "C"},
                "Pressure": {"$value": 10.364, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 231.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 336.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.1164365431, 0.3480272381, 0.5146226006, 0.0076712288, 0.0075700683, 0.0056723211],
                  "MolarEnthalpy": {"$value": -138896.3, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 257.1514, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 8.78823, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 56.86278,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.178919, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.2771007084, 0.3432415873, 0.3748226061, 0.002420046, 0.0018881934, 0.0005268588],
                  "MolarEnthalpy": {"$value": -118662.3, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 297.6774, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4382528, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 54.3116,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "4__Main TS",
              "StageNumber": 4,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 4,
                "Temperature": {"$value": 67.36603, "$unit": "C"},
                "Pressure": {"$value": 10.371, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 291.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 336.0, "$unit": "kgmole/h"},
                "FeedStreams": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/7"}],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.1145581091, 0.3424281946, 0.5071406326, 0.0131091532, 0.013010853, 0.0097530575],
                  "MolarEnthalpy": {"$value": -139312.3, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 258.6744, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 8.753662, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 57.15621,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.201314, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.2755573514, 0.3418548231, 0.3741766989, 0.0041954538, 0.0032943221, 0.0009213507],
                  "MolarEnthalpy": {"$value": -118713.4, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 298.2352, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4376372, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 54.38894,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "5__Main TS",
              "StageNumber": 5,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 5,
                "Temperature": {"$value": 68.21682, "$unit": "C"},
                "Pressure": {"$value": 10.378, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 291.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 336.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.111772213, 0.3341242812, 0.4960441635, 0.0211741117, 0.0210800535, 0.0158051771],
                  "MolarEnthalpy": {"$value": -139928.4, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 260.8384, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 8.702954, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 57.59138,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.234776, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.2732139108, 0.3397181166, 0.373153905, 0.0069241201, 0.0054586157, 0.0015313318],
                  "MolarEnthalpy": {"$value": -118794.5, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 299.0618, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4365732, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 54.50755,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "6__Main TS",
              "StageNumber": 6,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 6,
                "Temperature": {"$value": 69.46976, "$unit": "C"},
                "Pressure": {"$value": 10.385, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 291.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 336.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/6"}],
                "StageDrawList": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/6"}],
                "StageLiquid": {
                  "MolarFractionsValue": [0.1077242921, 0.3220586535, 0.4799209381, 0.0328925368, 0.0328046422, 0.0245989373],
                  "MolarEnthalpy": {"$value": -140818.2, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 263.8662, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 8.62993, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 58.22369,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.282066, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.2696739299, 0.3364346938, 0.3715320248, 0.0111041497, 0.0087811915, 0.0024740103],
                  "MolarEnthalpy": {"$value": -118922.7, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 300.2817, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4348743, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 54.68889,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "7__Main TS",
              "StageNumber": 7,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 7,
                "Temperature": {"$value": 71.28926, "$unit": "C"},
                "Pressure": {"$value": 10.392, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 231.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 336.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.1020144517, 0.3050393462, 0.4571781407, 0.0494220934, 0.049342893, 0.037003075],
                  "MolarEnthalpy": {"$value": -142058.5, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 268.0, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 8.527721, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 59.11561,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.344265, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.2643753874, 0.331412458, 0.3689538779, 0.0174719091, 0.0138582069, 0.0039281607],
                  "MolarEnthalpy": {"$value": -119124.6, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 302.0667, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4323169, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 54.96454,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "8__Main TS",
              "StageNumber": 8,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 8,
                "Temperature": {"$value": 73.8702, "$unit": "C"},
                "Pressure": {"$value": 10.399, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 231.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 336.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0942882986, 0.282010021, 0.4264041927, 0.0717887227, 0.0717212866, 0.0537874784],
                  "MolarEnthalpy": {"$value": -143704.2, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 273.4474, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 8.390308, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 60.32248,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.417946, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.2565604379, 0.3237945335, 0.3648536203, 0.0270798793, 0.0215510482, 0.0061604808],
                  "MolarEnthalpy": {"$value": -119441.2, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 304.6424, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.428677, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 55.37946,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "9__Main TS",
              "StageNumber": 9,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 9,
                "Temperature": {"$value": 77.40542, "$unit": "C"},
                "Pressure": {"$value": 10.406, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 231.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 336.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0844016237, 0.252540834, 0.3870246964, 0.1004098992, 0.1003575171, 0.0752654296],
                  "MolarEnthalpy": {"$value": -145747.2, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 280.2915, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 8.215088, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 61.86684,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.491627, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.2452895499, 0.3124118253, 0.3583735338, 0.041341151, 0.0330335967, 0.0095503433],
                  "MolarEnthalpy": {"$value": -119932.5, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 308.2781, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4238104, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 55.99375,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "10__Main TS",
              "StageNumber": 10,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 10,
                "Temperature": {"$value": 82.01865, "$unit": "C"},
                "Pressure": {"$value": 10.413, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 231.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 336.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0726163848, 0.2174126017, 0.3400830518, 0.1345272753, 0.1344928382, 0.1008678482],
                  "MolarEnthalpy": {"$value": -148074.2, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 288.3863, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 8.005515, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 63.70777,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.544116, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.2295638562, 0.2958415682, 0.3483333436, 0.0619393134, 0.0497344107, 0.0145875079],
                  "MolarEnthalpy": {"$value": -120676.9, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 313.2445, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4177723, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 56.87882,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "11__Main TS",
              "StageNumber": 11,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 11,
                "Temperature": {"$value": 87.67023, "$unit": "C"},
                "Pressure": {"$value": 10.42, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 443.5, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 336.0, "$unit": "kgmole/h"},
                "FeedStreams": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/3"}],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0596995706, 0.178911486, 0.2886342439, 0.171920476, 0.1719057069, 0.1289285166],
                  "MolarEnthalpy": {"$value": -150459.6, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 297.3031, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 7.771341, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 65.72546,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.549162, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.2086352684, 0.272721053, 0.3333965599, 0.0904326415, 0.073025133, 0.0217893442],
                  "MolarEnthalpy": {"$value": -121757.2, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 319.7159, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4109237, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 58.10078,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "12__Main TS",
              "StageNumber": 12,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 12,
                "Temperature": {"$value": 94.08043, "$unit": "C"},
                "Pressure": {"$value": 10.427, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 443.5, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 298.5, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0467827565, 0.1404103703, 0.2371854359, 0.2093136768, 0.2093185756, 0.1569891849],
                  "MolarEnthalpy": {"$value": -152613.8, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 306.4263, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 7.531342, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 67.74315,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.488158, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.1825162536, 0.2424351573, 0.3126046654, 0.1274308431, 0.1035339796, 0.031479101],
                  "MolarEnthalpy": {"$value": -123222.5, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 327.6202, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4039252, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 59.68589,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "13__Main TS",
              "StageNumber": 13,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 13,
                "Temperature": {"$value": 100.7424, "$unit": "C"},
                "Pressure": {"$value": 10.434, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 443.5, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 298.5, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0349975175, 0.105282138, 0.1902437915, 0.2434310529, 0.2434538966, 0.1825916035],
                  "MolarEnthalpy": {"$value": -154342.8, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 314.9854, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 7.345674, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 69.58408,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.368446, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.1524732522, 0.2059809727, 0.2862077993, 0.1716009907, 0.1402749572, 0.0434620279],
                  "MolarEnthalpy": {"$value": -125036.0, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 336.5092, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.3975511, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 61.57838,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "14__Main TS",
              "StageNumber": 14,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 14,
                "Temperature": {"$value": 107.0612, "$unit": "C"},
                "Pressure": {"$value": 10.441, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 443.5, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 298.5, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0251108427, 0.075812951, 0.1508642952, 0.2720522293, 0.2720901271, 0.2040695547],
                  "MolarEnthalpy": {"$value": -155750.0, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 321.9424, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 7.180036, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 71.12845,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.199808, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.1210354396, 0.1663085243, 0.2561983254, 0.2193299306, 0.1802932675, 0.0568345126],
                  "MolarEnthalpy": {"$value": -127049.5, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 345.5869, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.3923983, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 63.62531,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "15__Main TS",
              "StageNumber": 15,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 15,
                "Temperature": {"$value": 112.5528, "$unit": "C"},
                "Pressure": {"$value": 10.448, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 443.5, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 298.5, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0173846896, 0.0527836258, 0.1200903471, 0.2944188586, 0.2944685207, 0.2208539582],
                  "MolarEnthalpy": {"$value": -156691.7, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 327.5403, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 7.043182, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 72.33532,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.01365, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.091233118, 0.1274953089, 0.2258301528, 0.2657559224, 0.2194828107, 0.0702026872],
                  "MolarEnthalpy": {"$value": -129045.6, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 353.9638, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.3886869, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 65.61927,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "16__Main TS",
              "StageNumber": 16,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 16,
                "Temperature": {"$value": 116.9738, "$unit": "C"},
                "Pressure": {"$value": 10.455, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 443.5, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 298.5, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0116748492, 0.0357643185, 0.0973475497, 0.3109484153, 0.3110067715, 0.2332580958],
                  "MolarEnthalpy": {"$value": -157284.3, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 331.7664, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 6.937529, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 73.22724,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 5.840778, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0654867017, 0.0931531554, 0.1982812778, 0.3066514181, 0.2541898429, 0.0822376041],
                  "MolarEnthalpy": {"$value": -130826.0, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 360.988, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.3862807, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 67.3785,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "17__Main TS",
              "StageNumber": 17,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 17,
                "Temperature": {"$value": 120.3203, "$unit": "C"},
                "Pressure": {"$value": 10.462, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 443.5, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 298.5, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/2"}],
                "StageDrawList": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/2"}],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0076269283, 0.0236986908, 0.0812243244, 0.3226668404, 0.3227313601, 0.242051856],
                  "MolarEnthalpy": {"$value": -157644.8, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 334.7981, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 6.860367, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 73.85955,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 5.697686, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0449399427, 0.0652678894, 0.1755103037, 0.3397489124, 0.2823933598, 0.092139592],
                  "MolarEnthalpy": {"$value": -132278.0, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 366.4127, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.3848621, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 68.80435,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "18__Main TS",
              "StageNumber": 18,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 18,
                "Temperature": {"$value": 122.7393, "$unit": "C"},
                "Pressure": {"$value": 10.469, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 423.5, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 298.5, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0048410322, 0.0153947774, 0.0701278552, 0.3307317988, 0.3308005608, 0.2481039756],
                  "MolarEnthalpy": {"$value": -157861.2, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 336.8916, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 6.806303, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 74.29472,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/18/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/18/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/18/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/18/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/18/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/18/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/18/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/18/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 5.588046, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.029537073, 0.0441085651, 0.158016183, 0.3648040244, 0.3038074955, 0.099726659],
                  "MolarEnthalpy": {"$value": -133382.0, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 370.3373, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.3841042, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 69.88506,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/18/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/18/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/18/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/18/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "19__Main TS",
              "StageNumber": 19,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 19,
                "Temperature": {"$value": 124.4325, "$unit": "C"},
                "Pressure": {"$value": 10.476, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 423.5, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 298.5, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0029625982, 0.0097957339, 0.0626458872, 0.3361697233, 0.3362413454, 0.252184712],
                  "MolarEnthalpy": {"$value": -157990.6, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 338.299, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 6.769464, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 74.58815,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/19/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/19/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/19/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/19/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/19/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/19/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/19/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/19/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 5.508165, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0185142346, 0.0288399598, 0.1452842241, 0.3828534127, 0.319267586, 0.1052405828],
                  "MolarEnthalpy": {"$value": -134178.8, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 373.0403, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.3837551, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 70.66439,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/19/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/19/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/19/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/19/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "20__Main TS",
              "StageNumber": 20,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 20,
                "Temperature": {"$value": 125.5935, "$unit": "C"},
                "Pressure": {"$value": 10.483, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 423.5, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 298.5, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0017134764, 0.0060724798, 0.0576705252, 0.3397858364, 0.3398593605, 0.2548983217],
                  "MolarEnthalpy": {"$value": -158067.8, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 339.2289, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 6.744757, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 74.78327,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/20/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/20/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/20/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/20/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/20/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/20/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/20/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/20/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 5.451726, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.010881815, 0.018208334, 0.136366408, 0.3954059, 0.3300369619, 0.1091005811],
                  "MolarEnthalpy": {"$value": -134732.8, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 374.8356, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.3836491, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 71.20687,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/20/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/20/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/20/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/20/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "21__Main TS",
              "StageNumber": 21,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 21,
                "Temperature": {"$value": 126.3808, "$unit": "C"},
                "Pressure": {"$value": 10.49, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 423.5, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 298.5, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0008904767, 0.0036193666, 0.0543924449, 0.3421683584, 0.3422431356, 0.2566862178],
                  "MolarEnthalpy": {"$value": -158113.1, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 339.8368, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 6.728292, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 74.91183,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/21/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/21/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/21/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/21/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/21/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/21/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/21/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/21/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 5.412469, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0057156841, 0.0109851094, 0.1302819931, 0.4039260234, 0.3373565842, 0.1117346058],
                  "MolarEnthalpy": {"$value": -135108.0, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 375.9955, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.3836858, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 71.57541,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/21/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/21/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/21/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/21/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "22__Main TS",
              "StageNumber": 22,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 22,
                "Temperature": {"$value": 126.9128, "$unit": "C"},
                "Pressure": {"$value": 10.497, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 423.5, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 298.5, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0003515301, 0.0020129296, 0.0522457729, 0.3437285682, 0.3438041661, 0.2578570331],
                  "MolarEnthalpy": {"$value": -158138.8, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 340.2321, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 6.717302, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 74.99601,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/22/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/22/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/22/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/22/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/22/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/22/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/22/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/22/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 5.385258, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0022720991, 0.0061582053, 0.1262029186, 0.4096147694, 0.3422499598, 0.1135020478],
                  "MolarEnthalpy": {"$value": -135357.4, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 376.7263, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.3838069, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 71.82172,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/22/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/22/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/22/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/22/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "Reboiler",
              "StageNumber": 23,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 23,
                "Temperature": {"$value": 127.2738, "$unit": "C"},
                "Pressure": {"$value": 10.504, "$unit": "bar"},
                "ExternalHeatFlow": {"$value": 1861.919, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 125.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 298.5, "$unit": "kgmole/h"},
                "FeedStreams": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/5"}],
                "DrawStreams": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/1"}],
                "StageDrawList": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/1"}],
                "StageLiquid": {
                  "MolarFractionsValue": [5.7e-09, 0.0009651417, 0.0508456203, 0.3447462048, 0.3448223379, 0.2586206896],
                  "MolarEnthalpy": {"$value": -158152.1, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 340.4869, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 6.709905, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 75.05092,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/23/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/23/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/23/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/23/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/23/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/23/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/23/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/23/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 5.366255, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [3.69e-08, 0.0029679827, 0.1234993096, 0.413371287, 0.3454858313, 0.1146755525],
                  "MolarEnthalpy": {"$value": -135520.7, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 377.1643, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.3839786, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 71.9846,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/23/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/23/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/23/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/23/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            }
          ],
          "FeedColumnStages": [
            {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/4"},
            {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/11"},
            {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/23"}
          ],
          "LiquidDrawColumnStages": [
            {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0"},
            {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/6"},
            {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/17"},
            {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/23"}
          ],
          "VapourDrawColumnStages": [],
          "ColumnPumpAroundList": [
            {
              "name": "PA-1",
              "$is": ["pumpAround"],
              "PumpAroundName": "PA-1",
              "PumpAroundDrawStage": {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/6/SeparationStage"},
              "PumpAroundReturnStage": {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/4/SeparationStage"},
              "PumpAroundDrawStream": {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/6"},
              "PumpAroundReturnStream": {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/7"}
            }
          ]
        }
      }
    ],
    "Streams": [
      {
        "name": "LPG",
        "$is": ["stream"],
        "IsEnergyStream": false,
        "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/0"}],
        "DownstreamOpers": [],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0"}],
        "StreamTemperature": {"$value": 337.6002, "$unit": "K"},
        "StreamPressure": {"$value": 1000.0, "$unit": "kPa"},
        "StreamMolarFlow": {"$value": 105.0, "$unit": "kgmole/h"},
        "StreamVapourFraction": 0.0,
        "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
        "StreamFluid": {
          "MolarFractionsValue": {"$ref": "/Flowsheet/Streams/0/StreamFluid/FluidPhaseList/0/MolarFractionsValue"},
          "MolarEnthalpy": {"$ref": "/Flowsheet/Streams/0/StreamFluid/FluidPhaseList/0/MolarEnthalpy"},
          "MolarEntropy": {"$ref": "/Flowsheet/Streams/0/StreamFluid/FluidPhaseList/0/MolarEntropy"},
          "FluidPhaseList": [
            {
              "PhaseType": 1,
              "MolarFractionsValue": [0.1190476112, 0.3558100424, 0.5250227148, 0.0001123839, 7.2477e-06, 0.0],
              "MolarEnthalpy": {"$value": -138618.8, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 253.9959, "$unit": "kJ/kgmole-C"},
              "MolarDensity": {"$value": 8.881007, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 56.45492,
              "SurfaceTension": {"$value": 6.304491, "$unit": "dyne/cm"}
            }
          ]
        }
      },
      {
        "name": "Naphtha",
        "$is": ["stream"],
        "IsEnergyStream": false,
        "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/0"}],
        "DownstreamOpers": [],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0"}],
        "StreamTemperature": {"$value": 400.4238, "$unit": "K"},
        "StreamPressure": {"$value": 1050.4, "$unit": "kPa"},
        "StreamMolarFlow": {"$value": 125.0, "$unit": "kgmole/h"},
        "StreamVapourFraction": 0.0,
        "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
        "StreamFluid": {
          "MolarFractionsValue": {"$ref": "/Flowsheet/Streams/1/StreamFluid/FluidPhaseList/0/MolarFractionsValue"},
          "MolarEnthalpy": {"$ref": "/Flowsheet/Streams/1/StreamFluid/FluidPhaseList/0/MolarEnthalpy"},
          "MolarEntropy": {"$ref": "/Flowsheet/Streams/1/StreamFluid/FluidPhaseList/0/MolarEntropy"},
          "FluidPhaseList": [
            {
              "PhaseType": 1,
              "MolarFractionsValue": [5.7e-09, 0.0009651417, 0.0508456203, 0.3447462048, 0.3448223379, 0.2586206896],
              "MolarEnthalpy": {"$value": -158152.1, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 340.4869, "$unit": "kJ/kgmole-C"},
              "MolarDensity": {"$value": 6.709905, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 75.05092,
              "SurfaceTension": {"$value": 5.366255, "$unit": "dyne/cm"}
            }
          ]
        }
      },
      {
        "name": "Side Draw",
        "$is": ["stream"],
        "IsEnergyStream": false,
        "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/0"}],
        "DownstreamOpers": [],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0"}],
        "StreamTemperature": {"$value": 393.4703, "$unit": "K"},
        "StreamPressure": {"$value": 1046.2, "$unit": "kPa"},
        "StreamMolarFlow": {"$value": 20.0, "$unit": "kgmole/h"},
        "StreamVapourFraction": 0.0,
        "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
        "StreamFluid": {
          "MolarFractionsValue": {"$ref": "/Flowsheet/Streams/2/StreamFluid/FluidPhaseList/0/MolarFractionsValue"},
          "MolarEnthalpy": {"$ref": "/Flowsheet/Streams/2/StreamFluid/FluidPhaseList/0/MolarEnthalpy"},
          "MolarEntropy": {"$ref": "/Flowsheet/Streams/2/StreamFluid/FluidPhaseList/0/MolarEntropy"},
          "FluidPhaseList": [
            {
              "PhaseType": 1,
              "MolarFractionsValue": [0.0076269283, 0.0236986908, 0.0812243244, 0.3226668404, 0.3227313601, 0.242051856],
              "MolarEnthalpy": {"$value": -157644.8, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 334.7981, "$unit": "kJ/kgmole-C"},
              "MolarDensity": {"$value": 6.860367, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 73.85955,
              "SurfaceTension": {"$value": 5.697686, "$unit": "dyne/cm"}
            }
          ]
        }
      },
      {
        "name": "Debutanizer Feed",
        "$is": ["stream"],
        "IsEnergyStream": false,
        "UpstreamOpers": [],
        "DownstreamOpers": [{"$ref": "/Flowsheet/Operations/0"}],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0"}],
        "StreamTemperature": {"$value": 369.7154, "$unit": "K"},
        "StreamPressure": {"$value": 1042.0, "$unit": "kPa"},
        "StreamMolarFlow": {"$value": 250.0, "$unit": "kgmole/h"},
        "StreamVapourFraction": 0.15,
        "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
        "StreamFluid": {
          "MolarFractionsValue": [0.0506101538, 0.1518186839, 0.2524302964, 0.1982336508, 0.1982327218, 0.1486744933],
          "MolarEnthalpy": {"$value": -148681.9, "$unit": "kJ/kgmole"},
          "MolarEntropy": {"$value": 312.546, "$unit": "kJ/kgmole-C"},
          "FluidPhaseList": [
            {
              "PhaseType": 0,
              "MolarFractionsValue": [0.141056417, 0.2451899601, 0.3308557039, 0.1348667614, 0.1119435264, 0.0360876312],
              "MolarEnthalpy": {"$value": -124290.0, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 331.2906, "$unit": "kJ/kgmole-C"},
              "MolarDensity": {"$value": 0.401789, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 60.61895,
              "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
            },
            {
              "PhaseType": 1,
              "MolarFractionsValue": [0.0346490485, 0.1353413999, 0.2385905185, 0.2094160431, 0.2134602269, 0.1685427631],
              "MolarEnthalpy": {"$value": -152986.3, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 309.2381, "$unit": "kJ/kgmole-C"},
              "MolarDensity": {"$value": 7.475959, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 68.297,
              "SurfaceTension": {"$value": 6.408231, "$unit": "dyne/cm"}
            }
          ]
        }
      },
      {
        "name": "Condenser Q",
        "$is": ["stream"],
        "IsEnergyStream": true,
        "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/0"}],
        "DownstreamOpers": [],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0"}],
        "HeatFlow": {"$value": 1867.419, "$unit": "kW"}
      },
      {
        "name": "Reboiler Q",
        "$is": ["stream"],
        "IsEnergyStream": true,
        "UpstreamOpers": [],
        "DownstreamOpers": [{"$ref": "/Flowsheet/Operations/0"}],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0"}],
        "HeatFlow": {"$value": 1861.919, "$unit": "kW"}
      }
    ],
    "FlowsheetStreamList": {"$ref": "/Flowsheet/Streams"},
    "FlowsheetBlockList": {"$ref": "/Flowsheet/Operations"}
  }
}
