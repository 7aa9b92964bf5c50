{
  "$format": "fenwold-case/1",
  "$is": ["case"],
  "name": "gas-plant",
  "CaseTitle": "Gas plant: absorber T-100 and stabilizer T-101",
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
            {"name": "Methane"},
            {"name": "Ethane"},
            {"name": "Propane"},
            {"name": "i-Butane"},
            {"name": "n-Butane"},
            {"name": "i-Pentane"},
            {"name": "n-Pentane"},
            {"name": "n-Hexane"},
            {"name": "n-Heptane"},
            {"name": "n-Octane"}
          ]
        }
      }
    ],
    "Operations": [
      {
        "name": "T-100",
        "$is": ["columnOperation"],
        "VisibleTypeName": "Refluxed Absorber",
        "TypeName": "refluxedabsorber",
        "IsValid": true,
        "ColumnApplication": {"$ref": "/Application"},
        "ColumnFeedList": [{"$ref": "/Flowsheet/Streams/3"}],
        "ColumnProductList": [
          {"$ref": "/Flowsheet/Streams/1"},
          {"$ref": "/Flowsheet/Streams/0"},
          {"$ref": "/Flowsheet/Streams/2"},
          {"$ref": "/Flowsheet/Streams/4"}
        ],
        "ColumnFlowsheet": {
          "name": "T-100",
          "FluidCarrierList": {"$ref": "/Flowsheet/FluidCarrierList"},
          "Operations": [
            {
              "name": "Condenser",
              "VisibleTypeName": "Partial Condenser",
              "TypeName": "partialcondenser"
            },
            {"name": "Main TS", "VisibleTypeName": "Tray Section", "TypeName": "traysection"}
          ],
          "Streams": [
            {
              "name": "Absorber Liquid",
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
              "name": "Off Gas",
              "$is": ["stream"],
              "IsEnergyStream": false,
              "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/0"}],
              "DownstreamOpers": [],
              "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/0"}],
              "StreamTemperature": {"$ref": "/Flowsheet/Streams/1/StreamTemperature"},
              "StreamPressure": {"$ref": "/Flowsheet/Streams/1/StreamPressure"},
              "StreamMolarFlow": {"$ref": "/Flowsheet/Streams/1/StreamMolarFlow"},
              "StreamVapourFraction": {"$ref": "/Flowsheet/Streams/1/StreamVapourFraction"},
              "StreamComponentList": {"$ref": "/Flowsheet/Streams/1/StreamComponentList"},
              "StreamFluid": {"$ref": "/Flowsheet/Streams/1/StreamFluid"}
            },
            {
              "name": "Rich Liquid",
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
              "name": "Absorber Feed",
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
              "name": "T-100 Condenser Q",
              "$is": ["stream"],
              "IsEnergyStream": true,
              "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/0"}],
              "DownstreamOpers": [],
              "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Operations/0"}],
              "HeatFlow": {"$ref": "/Flowsheet/Streams/4/HeatFlow"}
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
                "Temperature": {"$value": 316.619, "$unit": "K"},
                "Pressure": {"$value": 2500.0, "$unit": "kPa"},
                "ExternalHeatFlow": {"$value": -1750684.0, "$unit": "kJ/h"},
                "StageLiquidFlow": {"$value": 0.01111111, "$unit": "kgmole/s"},
                "StageVapourFlow": {"$value": 0.08333333, "$unit": "kgmole/s"},
                "FeedStreams": [],
                "DrawStreams": [
                  {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/1"},
                  {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/0"},
                  {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/4"}
                ],
                "StageDrawList": [
                  {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/1"},
                  {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/0"}
                ],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0409256499, 0.0705989479, 0.1609464759, 0.1131519091, 0.1939016997, 0.1447151591, 0.14075402, 0.0934743315, 0.0359580816, 0.0055737253],
                  "MolarEnthalpy": {"$value": -149002.8, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 265.8289, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 8.946587, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 60.61539,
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
                      "SurfaceTension": {"$value": 9.459012, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.6555669427, 0.1699526953, 0.0966963572, 0.0263958146, 0.0323272933, 0.0098043579, 0.0073391633, 0.0016683818, 0.0002350202, 1.39737e-05],
                  "MolarEnthalpy": {"$value": -82758.39, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 197.3889, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 1.035958, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 24.71075,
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
                "Temperature": {"$value": 317.6021, "$unit": "K"},
                "Pressure": {"$value": 2535.0, "$unit": "kPa"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kJ/h"},
                "StageLiquidFlow": {"$value": 0.005555556, "$unit": "kgmole/s"},
                "StageVapourFlow": {"$value": 0.09444444, "$unit": "kgmole/s"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0409243672, 0.070595507, 0.1609378916, 0.1131464696, 0.1938931407, 0.1447127827, 0.1407535538, 0.0934846794, 0.0359720991, 0.0055795089],
                  "MolarEnthalpy": {"$value": -148830.3, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 266.3499, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 8.92825, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 60.61682,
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
                      "SurfaceTension": {"$value": 9.367186, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.6530787463, 0.1705806501, 0.0975139996, 0.0266975047, 0.0327452937, 0.0099600291, 0.0074648634, 0.0017036096, 0.0002409197, 1.43838e-05],
                  "MolarEnthalpy": {"$value": -82799.69, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 197.7287, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 1.048167, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 24.79157,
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
                "Temperature": {"$value": 317.628, "$unit": "K"},
                "Pressure": {"$value": 2535.7, "$unit": "kPa"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kJ/h"},
                "StageLiquidFlow": {"$value": 0.005555556, "$unit": "kgmole/s"},
                "StageVapourFlow": {"$value": 0.09444444, "$unit": "kgmole/s"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0409211839, 0.0705869683, 0.1609165897, 0.1131329714, 0.1938719026, 0.1447068856, 0.140752397, 0.0935103576, 0.0360068833, 0.0055938606],
                  "MolarEnthalpy": {"$value": -148832.1, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 266.3728, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 8.927507, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 60.62039,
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
                      "SurfaceTension": {"$value": 9.365565, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.653021601, 0.1705920327, 0.0975315394, 0.0267047191, 0.0327557357, 0.0099646446, 0.0074688044, 0.0017051615, 0.000241329, 1.44326e-05],
                  "MolarEnthalpy": {"$value": -82800.71, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 197.738, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 1.048386, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 24.7936,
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
                "Temperature": {"$value": 317.6634, "$unit": "K"},
                "Pressure": {"$value": 2536.4, "$unit": "kPa"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kJ/h"},
                "StageLiquidFlow": {"$value": 0.005555556, "$unit": "kgmole/s"},
                "StageVapourFlow": {"$value": 0.09444444, "$unit": "kgmole/s"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0409132875, 0.0705657873, 0.1608637479, 0.1130994874, 0.1938192179, 0.1446922574, 0.1407495274, 0.0935740555, 0.0360931697, 0.005629462],
                  "MolarEnthalpy": {"$value": -148841.8, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 266.4145, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 8.9262, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 60.62922,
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
                      "SurfaceTension": {"$value": 9.364248, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.6529530145, 0.1706018526, 0.0975509899, 0.0267137313, 0.0327693246, 0.0099715111, 0.0074748809, 0.0017079792, 0.0002421736, 1.45423e-05],
                  "MolarEnthalpy": {"$value": -82802.03, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 197.7511, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 1.048568, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 24.79624,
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
                "Temperature": {"$value": 317.7224, "$unit": "K"},
                "Pressure": {"$value": 2537.1, "$unit": "kPa"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kJ/h"},
                "StageLiquidFlow": {"$value": 0.005555556, "$unit": "kgmole/s"},
                "StageVapourFlow": {"$value": 0.09444444, "$unit": "kgmole/s"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0408937164, 0.0705132902, 0.1607327799, 0.1130164978, 0.1936886399, 0.1446560013, 0.1407424151, 0.0937319302, 0.0363070297, 0.0057176995],
                  "MolarEnthalpy": {"$value": -148870.7, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 266.5025, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 8.923498, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 60.65113,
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
                      "SurfaceTension": {"$value": 9.363683, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.6528560644, 0.1706077881, 0.0975751672, 0.0267271992, 0.0327907162, 0.0099839636, 0.0074862576, 0.0017139407, 0.0002440999, 1.48031e-05],
                  "MolarEnthalpy": {"$value": -82804.09, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 197.7736, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 1.048659, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 24.80041,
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
                "Temperature": {"$value": 317.8398, "$unit": "K"},
                "Pressure": {"$value": 2537.8, "$unit": "kPa"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kJ/h"},
                "StageLiquidFlow": {"$value": 0.005555556, "$unit": "kgmole/s"},
                "StageVapourFlow": {"$value": 0.09444444, "$unit": "kgmole/s"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0408453128, 0.0703834539, 0.1604088685, 0.112811247, 0.1933656931, 0.1445663326, 0.1407248249, 0.0941223874, 0.0368359504, 0.0059359294],
                  "MolarEnthalpy": {"$value": -148947.4, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 266.7052, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 8.917353, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 60.7053,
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
                      "SurfaceTension": {"$value": 9.364963, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.6526890118, 0.170604018, 0.0976109537, 0.0267516804, 0.0328314132, 0.0100102671, 0.0075107833, 0.0017277146, 0.0002487175, 1.54404e-05],
                  "MolarEnthalpy": {"$value": -82808.0, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 197.8193, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 1.048524, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 24.80837,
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
                "Temperature": {"$value": 318.1008, "$unit": "K"},
                "Pressure": {"$value": 2538.5, "$unit": "kPa"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kJ/h"},
                "StageLiquidFlow": {"$value": 0.005555556, "$unit": "kgmole/s"},
                "StageVapourFlow": {"$value": 0.09444444, "$unit": "kgmole/s"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0407262291, 0.0700640273, 0.1596119734, 0.1123062839, 0.1925711707, 0.1443457271, 0.1406815492, 0.0950830003, 0.0381372147, 0.0064728243],
                  "MolarEnthalpy": {"$value": -149141.0, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 267.1889, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 8.902777, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 60.83858,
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
                      "SurfaceTension": {"$value": 9.370703, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.6523498935, 0.170575751, 0.0976747866, 0.0268032015, 0.0329196335, 0.0100708494, 0.0075678902, 0.0017609249, 0.0002600503, 1.70191e-05],
                  "MolarEnthalpy": {"$value": -82816.46, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 197.9225, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 1.047831, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 24.82569,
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
                "Temperature": {"$value": 318.7118, "$unit": "K"},
                "Pressure": {"$value": 2539.2, "$unit": "kPa"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kJ/h"},
                "StageLiquidFlow": {"$value": 0.005555556, "$unit": "kgmole/s"},
                "StageVapourFlow": {"$value": 0.09444444, "$unit": "kgmole/s"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0404370117, 0.0692882394, 0.1576765626, 0.1110798851, 0.190641523, 0.143809945, 0.1405764458, 0.0974160307, 0.0412975815, 0.0077767752],
                  "MolarEnthalpy": {"$value": -149614.6, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 268.3496, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 8.867971, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 61.16228,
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
                      "SurfaceTension": {"$value": 9.386802, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.6515954824, 0.1704842959, 0.0978036138, 0.0269200364, 0.0331233859, 0.0102158629, 0.0077054816, 0.0018426165, 0.0002882492, 2.09754e-05],
                  "MolarEnthalpy": {"$value": -82836.11, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 198.1655, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 1.04579, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 24.86585,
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
                "Temperature": {"$value": 320.1513, "$unit": "K"},
                "Pressure": {"$value": 2539.9, "$unit": "kPa"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kJ/h"},
                "StageLiquidFlow": {"$value": 0.005555556, "$unit": "kgmole/s"},
                "StageVapourFlow": {"$value": 0.09444444, "$unit": "kgmole/s"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.039756067, 0.067461694, 0.1531197563, 0.1081924042, 0.1860982856, 0.1425484788, 0.1403289862, 0.1029090081, 0.048738472, 0.0108468478],
                  "MolarEnthalpy": {"$value": -150726.3, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 271.074, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 8.786925, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 61.92439,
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
                      "SurfaceTension": {"$value": 9.424615, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.6498790528, 0.1702228547, 0.098067129, 0.0271883935, 0.0335995124, 0.0105663698, 0.0080403307, 0.0020458702, 0.0003594208, 3.10661e-05],
                  "MolarEnthalpy": {"$value": -82882.94, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 198.7414, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 1.040589, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 24.9606,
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
                "Temperature": {"$value": 323.4257, "$unit": "K"},
                "Pressure": {"$value": 2540.6, "$unit": "kPa"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kJ/h"},
                "StageLiquidFlow": {"$value": 0.005555556, "$unit": "kgmole/s"},
                "StageVapourFlow": {"$value": 0.09444444, "$unit": "kgmole/s"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.038263638, 0.0634584477, 0.1431325866, 0.1018639014, 0.1761408547, 0.1397837184, 0.1397866282, 0.1149479874, 0.0650466999, 0.0175755377],
                  "MolarEnthalpy": {"$value": -153124.3, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 277.082, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 8.611547, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 63.59473,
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
                      "SurfaceTension": {"$value": 9.496372, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.6461439418, 0.1694774908, 0.0985251842, 0.027774915, 0.034671601, 0.0114021339, 0.0088484467, 0.0025558645, 0.0005428143, 5.76078e-05],
                  "MolarEnthalpy": {"$value": -82993.6, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 200.063, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 1.028576, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 25.17883,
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
                "Temperature": {"$value": 330.1851, "$unit": "K"},
                "Pressure": {"$value": 2541.3, "$unit": "kPa"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kJ/h"},
                "StageLiquidFlow": {"$value": 0.005555556, "$unit": "kgmole/s"},
                "StageVapourFlow": {"$value": 0.09444444, "$unit": "kgmole/s"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.035450476, 0.0559125069, 0.1243072171, 0.0899349558, 0.1573715413, 0.1345722685, 0.1387643075, 0.1376409266, 0.0957869822, 0.0302588181],
                  "MolarEnthalpy": {"$value": -157468.0, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 288.6935, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 8.286492, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 66.74324,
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
                      "SurfaceTension": {"$value": 9.577273, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.6390497569, 0.1673453418, 0.0988795748, 0.0288819946, 0.0368353262, 0.0132984856, 0.010725462, 0.0038300366, 0.0010240596, 0.0001299619],
                  "MolarEnthalpy": {"$value": -83244.18, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 202.8465, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 1.004411, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 25.64518,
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
                "Temperature": {"$value": 341.6773, "$unit": "K"},
                "Pressure": {"$value": 2542.0, "$unit": "kPa"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kJ/h"},
                "StageLiquidFlow": {"$value": 0.02222222, "$unit": "kgmole/s"},
                "StageVapourFlow": {"$value": 0.09444444, "$unit": "kgmole/s"},
                "FeedStreams": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/3"}],
                "DrawStreams": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/2"}],
                "StageDrawList": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/Streams/2"}],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0313925524, 0.0450276556, 0.0971520414, 0.0727277178, 0.1302972253, 0.1270548681, 0.1372896327, 0.1703749854, 0.140129154, 0.0485541673],
                  "MolarEnthalpy": {"$value": -163214.8, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 306.4725, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 7.822264, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 71.2849,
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
                      "SurfaceTension": {"$value": 9.534602, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.6287366649, 0.1619164477, 0.0975449476, 0.0303977923, 0.0403096549, 0.017100045, 0.0146365562, 0.0068032319, 0.0022324137, 0.0003222458],
                  "MolarEnthalpy": {"$value": -83757.6, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 207.8029, "$unit": "kJ/kgmole-K"},
                  "MolarDensity": {"$value": 0.9659318, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 26.5034,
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
            }
          ],
          "FeedColumnStages": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/11"}],
          "LiquidDrawColumnStages": [
            {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0"},
            {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/11"}
          ],
          "VapourDrawColumnStages": [{"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/ColumnStageList/0"}],
          "ColumnPumpAroundList": []
        }
      },
      {
        "name": "T-101",
        "$is": ["columnOperation"],
        "VisibleTypeName": "Distillation",
        "TypeName": "distillation",
        "IsValid": true,
        "ColumnApplication": {"$ref": "/Application"},
        "ColumnFeedList": [{"$ref": "/Flowsheet/Streams/8"}, {"$ref": "/Flowsheet/Streams/10"}],
        "ColumnProductList": [
          {"$ref": "/Flowsheet/Streams/5"},
          {"$ref": "/Flowsheet/Streams/6"},
          {"$ref": "/Flowsheet/Streams/7"},
          {"$ref": "/Flowsheet/Streams/9"}
        ],
        "ColumnFlowsheet": {
          "name": "T-101",
          "FluidCarrierList": {"$ref": "/Flowsheet/FluidCarrierList"},
          "Operations": [
            {"name": "Condenser", "VisibleTypeName": "Condenser", "TypeName": "totalcondenser"},
            {"name": "Main TS", "VisibleTypeName": "Tray Section", "TypeName": "traysection"},
            {"name": "Reboiler", "VisibleTypeName": "Reboiler", "TypeName": "bpreboiler"}
          ],
          "Streams": [
            {
              "name": "Stabilizer Overhead",
              "$is": ["stream"],
              "IsEnergyStream": false,
              "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Operations/0"}],
              "DownstreamOpers": [],
              "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Operations/0"}],
              "StreamTemperature": {"$ref": "/Flowsheet/Streams/5/StreamTemperature"},
              "StreamPressure": {"$ref": "/Flowsheet/Streams/5/StreamPressure"},
              "StreamMolarFlow": {"$ref": "/Flowsheet/Streams/5/StreamMolarFlow"},
              "StreamVapourFraction": {"$ref": "/Flowsheet/Streams/5/StreamVapourFraction"},
              "StreamComponentList": {"$ref": "/Flowsheet/Streams/5/StreamComponentList"},
              "StreamFluid": {"$ref": "/Flowsheet/Streams/5/StreamFluid"}
            },
            {
              "name": "Stabilized Condensate",
              "$is": ["stream"],
              "IsEnergyStream": false,
              "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Operations/2"}],
              "DownstreamOpers": [],
              "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Operations/2"}],
              "StreamTemperature": {"$ref": "/Flowsheet/Streams/6/StreamTemperature"},
              "StreamPressure": {"$ref": "/Flowsheet/Streams/6/StreamPressure"},
              "StreamMolarFlow": {"$ref": "/Flowsheet/Streams/6/StreamMolarFlow"},
              "StreamVapourFraction": {"$ref": "/Flowsheet/Streams/6/StreamVapourFraction"},
              "StreamComponentList": {"$ref": "/Flowsheet/Streams/6/StreamComponentList"},
              "StreamFluid": {"$ref": "/Flowsheet/Streams/6/StreamFluid"}
            },
            {
              "name": "Vapour Side Draw",
              "$is": ["stream"],
              "IsEnergyStream": false,
              "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Operations/1"}],
              "DownstreamOpers": [],
              "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Operations/1"}],
              "StreamTemperature": {"$ref": "/Flowsheet/Streams/7/StreamTemperature"},
              "StreamPressure": {"$ref": "/Flowsheet/Streams/7/StreamPressure"},
              "StreamMolarFlow": {"$ref": "/Flowsheet/Streams/7/StreamMolarFlow"},
              "StreamVapourFraction": {"$ref": "/Flowsheet/Streams/7/StreamVapourFraction"},
              "StreamComponentList": {"$ref": "/Flowsheet/Streams/7/StreamComponentList"},
              "StreamFluid": {"$ref": "/Flowsheet/Streams/7/StreamFluid"}
            },
            {
              "name": "Stabilizer Feed",
              "$is": ["stream"],
              "IsEnergyStream": false,
              "UpstreamOpers": [],
              "DownstreamOpers": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Operations/1"}],
              "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Operations/1"}],
              "StreamTemperature": {"$ref": "/Flowsheet/Streams/8/StreamTemperature"},
              "StreamPressure": {"$ref": "/Flowsheet/Streams/8/StreamPressure"},
              "StreamMolarFlow": {"$ref": "/Flowsheet/Streams/8/StreamMolarFlow"},
              "StreamVapourFraction": {"$ref": "/Flowsheet/Streams/8/StreamVapourFraction"},
              "StreamComponentList": {"$ref": "/Flowsheet/Streams/8/StreamComponentList"},
              "StreamFluid": {"$ref": "/Flowsheet/Streams/8/StreamFluid"}
            },
            {
              "name": "T-101 Condenser Q",
              "$is": ["stream"],
              "IsEnergyStream": true,
              "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Operations/0"}],
              "DownstreamOpers": [],
              "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Operations/0"}],
              "HeatFlow": {"$ref": "/Flowsheet/Streams/9/HeatFlow"}
            },
            {
              "name": "T-101 Reboiler Q",
              "$is": ["stream"],
              "IsEnergyStream": true,
              "UpstreamOpers": [],
              "DownstreamOpers": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Operations/2"}],
              "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Operations/2"}],
              "HeatFlow": {"$ref": "/Flowsheet/Streams/10/HeatFlow"}
            },
            {
              "name": "PA-1 Draw",
              "$is": ["stream"],
              "IsEnergyStream": false,
              "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Operations/1"}],
              "DownstreamOpers": [],
              "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Operations/1"}],
              "StreamTemperature": {"$value": 57.14252, "$unit": "C"},
              "StreamPressure": {"$value": 1437.8, "$unit": "kPa"},
              "StreamMolarFlow": {"$value": 88.1849, "$unit": "lbmole/h"},
              "StreamVapourFraction": 0.0,
              "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
              "StreamFluid": {
                "MolarFractionsValue": {
                  "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/6/StreamFluid/FluidPhaseList/0/MolarFractionsValue"
                },
                "MolarEnthalpy": {
                  "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/6/StreamFluid/FluidPhaseList/0/MolarEnthalpy"
                },
                "MolarEntropy": {
                  "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/6/StreamFluid/FluidPhaseList/0/MolarEntropy"
                },
                "FluidPhaseList": [
                  {
                    "PhaseType": 1,
                    "MolarFractionsValue": [0.0018446066, 0.0368921315, 0.3689190805, 0.1834918139, 0.2649080812, 0.0309999448, 0.0270846639, 0.0336658274, 0.0260969254, 0.0260969248],
                    "MolarEnthalpy": {"$value": -137758.7, "$unit": "kJ/kgmole"},
                    "MolarEntropy": {"$value": 258.5157, "$unit": "kJ/kgmole-C"},
                    "MolarDensity": {"$value": 8.961521, "$unit": "kgmole/m3"},
                    "MolecularWeightValue": 56.15763,
                    "SurfaceTension": {"$value": 6.608979, "$unit": "dyne/cm"}
                  }
                ]
              }
            },
            {
              "name": "PA-1 Return",
              "$is": ["stream"],
              "IsEnergyStream": false,
              "UpstreamOpers": [],
              "DownstreamOpers": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Operations/1"}],
              "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Operations/1"}],
              "StreamTemperature": {"$value": 37.14252, "$unit": "C"},
              "StreamPressure": {"$value": 1436.4, "$unit": "kPa"},
              "StreamMolarFlow": {"$value": 88.1849, "$unit": "lbmole/h"},
              "StreamVapourFraction": 0.0,
              "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
              "StreamFluid": {
                "MolarFractionsValue": {
                  "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/7/StreamFluid/FluidPhaseList/0/MolarFractionsValue"
                },
                "MolarEnthalpy": {
                  "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/7/StreamFluid/FluidPhaseList/0/MolarEnthalpy"
                },
                "MolarEntropy": {
                  "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/7/StreamFluid/FluidPhaseList/0/MolarEntropy"
                },
                "FluidPhaseList": [
                  {
                    "PhaseType": 1,
                    "MolarFractionsValue": [0.0018446066, 0.0368921315, 0.3689190805, 0.1834918139, 0.2649080812, 0.0309999448, 0.0270846639, 0.0336658274, 0.0260969254, 0.0260969248],
                    "MolarEnthalpy": {"$value": -141451.8, "$unit": "kJ/kgmole"},
                    "MolarEntropy": {"$value": 247.8358, "$unit": "kJ/kgmole-C"},
                    "MolarDensity": {"$value": 9.479482, "$unit": "kgmole/m3"},
                    "MolecularWeightValue": 56.15763,
                    "SurfaceTension": {"$value": 8.608991, "$unit": "dyne/cm"}
                  }
                ]
              }
            }
          ],
          "FlowsheetStreamList": {"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams"},
          "FlowsheetBlockList": {"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Operations"},
          "ColumnStageList": [
            {
              "name": "Condenser",
              "StageNumber": 0,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 0,
                "Temperature": {"$value": 49.12969, "$unit": "C"},
                "Pressure": {"$value": 203.0528, "$unit": "psia"},
                "ExternalHeatFlow": {"$value": -3038.174, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 392.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 0.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [
                  {"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/0"},
                  {"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/4"}
                ],
                "StageDrawList": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/0"}],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0021428571, 0.0428571428, 0.4285684055, 0.2129747492, 0.3054848439, 0.0066343924, 0.0013365332, 1.075e-06, 9e-10, 0.0],
                  "MolarEnthalpy": {"$value": -129713.8, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 238.1083, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 9.598799, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 50.9313,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.137516, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0649225734, 0.2036281915, 0.522044257, 0.1024243808, 0.1058824399, 0.0009498291, 0.0001482866, 4.17e-08, 0.0, 0.0],
                  "MolarEnthalpy": {"$value": -101822.9, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 258.8053, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.6170108, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 42.37189,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/0/SeparationStage/StageVapour/MolarDensity"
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
                "Temperature": {"$value": 50.62612, "$unit": "C"},
                "Pressure": {"$value": 208.1292, "$unit": "psia"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 252.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 392.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0021275123, 0.0425502456, 0.4254994733, 0.2114578648, 0.3033971869, 0.0078879896, 0.0026612635, 0.001733112, 0.0013426764, 0.0013426756],
                  "MolarEnthalpy": {"$value": -129936.5, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 239.8357, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 9.531266, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 51.20019,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.054047, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0638271624, 0.2024096366, 0.5225386426999999, 0.1029683682, 0.1067069546, 0.0011507767, 0.0003014153, 6.90405e-05, 2.00991e-05, 7.9039e-06],
                  "MolarEnthalpy": {"$value": -101812.2, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 259.2363, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.6311199, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 42.45342,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/1/SeparationStage/StageVapour/MolarDensity"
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
                "Temperature": {"$value": 51.22211, "$unit": "C"},
                "Pressure": {"$value": 208.2307, "$unit": "psia"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 252.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 392.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0021004236, 0.0420084714, 0.4200818036, 0.2087800675, 0.299711789, 0.010100999, 0.004999846, 0.0047907243, 0.0037129382, 0.0037129374],
                  "MolarEnthalpy": {"$value": -130695.7, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 241.7369, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 9.474482, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 51.67487,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.109487, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.06335527, 0.2017907402, 0.5223753181, 0.1031191646, 0.10701094, 0.0014985035, 0.0005762478, 0.0001946307, 5.68025e-05, 2.23826e-05],
                  "MolarEnthalpy": {"$value": -101840.0, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 259.5815, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.6299324, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 42.50755,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/2/SeparationStage/StageVapour/MolarDensity"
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
                "Temperature": {"$value": 52.26093, "$unit": "C"},
                "Pressure": {"$value": 208.3322, "$unit": "psia"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 292.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 392.0, "$unit": "kgmole/h"},
                "FeedStreams": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/7"}],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0020533342, 0.0410666841, 0.4106640553, 0.204125147, 0.2933053169, 0.0139479602, 0.0090650959, 0.010105892, 0.0078332576, 0.0078332568],
                  "MolarEnthalpy": {"$value": -132012.5, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 244.9231, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 9.377272, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 52.50003,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.205804, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0625393619, 0.2007033408, 0.5220439246, 0.1033721322, 0.1075344088, 0.0021309123, 0.0010772543, 0.000424951, 0.0001244881, 4.9226e-05],
                  "MolarEnthalpy": {"$value": -101891.1, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 260.1889, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.6276165, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 42.60375,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/3/SeparationStage/StageVapour/MolarDensity"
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
                "Temperature": {"$value": 54.06368, "$unit": "C"},
                "Pressure": {"$value": 208.4337, "$unit": "psia"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 292.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 392.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.001973628, 0.0394725604, 0.3947230283, 0.1962459586, 0.2824613505, 0.0204595499, 0.0159461737, 0.0191026532, 0.0148075491, 0.0148075483],
                  "MolarEnthalpy": {"$value": -134226.0, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 250.1706, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 9.215885, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 53.89675,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.365102, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0611459823, 0.1987999804, 0.5213527024, 0.1037856179, 0.1084247217, 0.0032889505, 0.0019981287, 0.0008525822, 0.000251344, 9.99899e-05],
                  "MolarEnthalpy": {"$value": -101985.2, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 261.254, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.6234002, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 42.77482,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/4/SeparationStage/StageVapour/MolarDensity"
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
                "Temperature": {"$value": 57.14252, "$unit": "C"},
                "Pressure": {"$value": 208.5353, "$unit": "psia"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 292.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 392.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/6"}],
                "StageDrawList": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/6"}],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0018446066, 0.0368921315, 0.3689190805, 0.1834918139, 0.2649080812, 0.0309999448, 0.0270846639, 0.0336658274, 0.0260969254, 0.0260969248],
                  "MolarEnthalpy": {"$value": -137758.7, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 258.5157, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 8.961521, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 56.15763,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.608979, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0588324664, 0.1955093731, 0.5198496593, 0.1044191935, 0.109891274, 0.0054307914, 0.0037116796, 0.0016615737, 0.0004950412, 0.0001989478],
                  "MolarEnthalpy": {"$value": -102160.7, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 263.1067, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.6161437, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 43.07814,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/5/SeparationStage/StageVapour/MolarDensity"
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
                "Temperature": {"$value": 62.24076, "$unit": "C"},
                "Pressure": {"$value": 208.6368, "$unit": "psia"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 252.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 392.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0016501379, 0.0330027574, 0.3300258546, 0.1642680176, 0.2384507623, 0.0468870473, 0.0438732507, 0.0556162993, 0.0431129367, 0.0431129362],
                  "MolarEnthalpy": {"$value": -142944.1, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 271.056, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 8.590999, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 59.56536,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.936558, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0551742796, 0.1899494755, 0.5164558545, 0.1052602814, 0.1121600223, 0.0094408379, 0.0069500641, 0.0032302885, 0.0009789623, 0.0003999339],
                  "MolarEnthalpy": {"$value": -102493.8, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 266.2835, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.604432, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 43.61298,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/6/SeparationStage/StageVapour/MolarDensity"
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
                "Temperature": {"$value": 70.26644, "$unit": "C"},
                "Pressure": {"$value": 208.7383, "$unit": "psia"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 252.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 392.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0013864161, 0.0277283225, 0.2772822027, 0.1381983567, 0.2025716195, 0.0684317708, 0.0666404898, 0.0853836434, 0.0661885894, 0.0661885891],
                  "MolarEnthalpy": {"$value": -149637.3, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 288.4148, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 8.104616, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 64.18664,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 7.284094, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0498036875, 0.1808859753, 0.5087021025, 0.1060154119, 0.1152790284, 0.0170159637, 0.0131502188, 0.0063471563, 0.0019738165, 0.0008266391],
                  "MolarEnthalpy": {"$value": -103138.4, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 271.6168, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.587091, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 44.54846,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/7/SeparationStage/StageVapour/MolarDensity"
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
                "Temperature": {"$value": 81.98429, "$unit": "C"},
                "Pressure": {"$value": 208.8398, "$unit": "psia"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 522.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 392.0, "$unit": "kgmole/h"},
                "FeedStreams": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/3"}],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0010757369, 0.0215147373, 0.2151471722, 0.107486809, 0.1603039426, 0.093812684, 0.0934615962, 0.1204512728, 0.0933730245, 0.0933730245],
                  "MolarEnthalpy": {"$value": -156810.9, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 310.0656, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 7.529884, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 69.63077,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 7.499994, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0426685665, 0.166839625, 0.4915608565, 0.1056980192, 0.1186515904, 0.0312105971, 0.024972428, 0.0125852988, 0.0040554228, 0.0017575957],
                  "MolarEnthalpy": {"$value": -104393.8, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 280.3075, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.5642634, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 46.16294,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/8/SeparationStage/StageVapour/MolarDensity"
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
                "Temperature": {"$value": 97.40321, "$unit": "C"},
                "Pressure": {"$value": 208.9414, "$unit": "psia"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 522.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 362.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0007650576, 0.015301152, 0.1530121418, 0.0767752613, 0.1180362656, 0.1191935973, 0.1202827026, 0.1555189022, 0.1205574597, 0.1205574599],
                  "MolarEnthalpy": {"$value": -162164.4, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 335.703, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 6.937007, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 75.07489,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 7.426378, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0342469607, 0.1465193383, 0.4569104209, 0.1022104917, 0.120393996, 0.0565631667, 0.0465158986, 0.0246138613, 0.0082829731, 0.0037428927],
                  "MolarEnthalpy": {"$value": -106747.7, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 293.8228, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.5385031, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 48.85792,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/9/SeparationStage/StageVapour/MolarDensity"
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
                "Temperature": {"$value": 115.1362, "$unit": "C"},
                "Pressure": {"$value": 209.0429, "$unit": "psia"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 522.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 362.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0005013359, 0.0100267171, 0.10026849, 0.0507056004, 0.0821571228, 0.1407383208, 0.1430499417, 0.1852862463, 0.1436331123, 0.1436331127],
                  "MolarEnthalpy": {"$value": -166708.2, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 356.3484, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 6.570431, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 79.69617,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 7.037762, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0254870182, 0.119867524, 0.3968046695, 0.0928389088, 0.1174171206, 0.097039273, 0.0816204821, 0.0453892235, 0.0159871095, 0.0075486708],
                  "MolarEnthalpy": {"$value": -110691.2, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 313.1262, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.5145605, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 52.99798,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/10/SeparationStage/StageVapour/MolarDensity"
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
                "Temperature": {"$value": 132.5156, "$unit": "C"},
                "Pressure": {"$value": 209.1444, "$unit": "psia"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 522.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 362.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0003068672, 0.0061373431, 0.0613752639, 0.0314818041, 0.0556998039, 0.1566254233, 0.1598385285, 0.2072367181, 0.1606491237, 0.1606491242],
                  "MolarEnthalpy": {"$value": -168565.6, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 374.5264, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 6.206347, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 83.1039,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 6.320174, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0174820069, 0.0894903918, 0.3125193436, 0.0766675741, 0.1076630047, 0.1508796635, 0.129177668, 0.0750570322, 0.0275387096, 0.0135246056],
                  "MolarEnthalpy": {"$value": -116139.3, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 336.9589, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4970948, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 58.4452,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/11/SeparationStage/StageVapour/MolarDensity"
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
                "Temperature": {"$value": 146.9589, "$unit": "C"},
                "Pressure": {"$value": 209.2459, "$unit": "psia"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 522.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 377.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/2"}],
                "StageDrawList": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/2"}],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0001778457, 0.0035569142, 0.0355713163, 0.0187276594, 0.0381465346, 0.1671658182, 0.1709770186, 0.2217998924, 0.1719385, 0.1719385006],
                  "MolarEnthalpy": {"$value": -168777.9, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 388.4255, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 5.923842, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 85.36478,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 5.580242, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0110565259, 0.0604048821, 0.2197960807, 0.0567724965, 0.0929689637, 0.2081715483, 0.1805211062, 0.1084608138, 0.0410626829, 0.0207848999],
                  "MolarEnthalpy": {"$value": -122081.8, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 361.1592, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4878101, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 64.26945,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/12/SeparationStage/StageVapour/MolarDensity"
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
                "Temperature": {"$value": 157.377, "$unit": "C"},
                "Pressure": {"$value": 209.3475, "$unit": "psia"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 522.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 377.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [9.81395e-05, 0.0019627904, 0.0196302893, 0.010848471, 0.0273025682, 0.1736774079, 0.1778580965, 0.2307966535, 0.1789127915, 0.1789127922],
                  "MolarEnthalpy": {"$value": -168322.1, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 397.9983, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 5.728674, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 86.7615,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 4.990558, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0064734256, 0.0369658074, 0.138323255, 0.0381586081, 0.0778825238, 0.2574750607, 0.2251613609, 0.1383858996, 0.0535210643, 0.0276529946],
                  "MolarEnthalpy": {"$value": -127268.1, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 381.2876, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4849307, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 69.32947,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/13/SeparationStage/StageVapour/MolarDensity"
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
                "Temperature": {"$value": 164.1607, "$unit": "C"},
                "Pressure": {"$value": 209.449, "$unit": "psia"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 522.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 377.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [5.10502e-05, 0.0010210031, 0.0102125409, 0.0061935505, 0.0208960961, 0.1775243691, 0.1819233464, 0.2361118213, 0.1830331108, 0.1830331116],
                  "MolarEnthalpy": {"$value": -167875.0, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 403.8562, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 5.586001, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 87.58666,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 4.584945, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0034937698, 0.0205106142, 0.0781105619, 0.0239042893, 0.0657628995, 0.2934511383, 0.2579534547, 0.1608027752, 0.0630257434, 0.0329847537],
                  "MolarEnthalpy": {"$value": -131080.2, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 395.5135, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4853664, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 73.05363,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/14/SeparationStage/StageVapour/MolarDensity"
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
                "Temperature": {"$value": 168.3004, "$unit": "C"},
                "Pressure": {"$value": 209.5505, "$unit": "psia"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 522.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 377.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [2.39614e-05, 0.000479229, 0.0047948713, 0.0035157532, 0.0172106982, 0.1797373784, 0.1842619289, 0.2391694336, 0.1854033726, 0.1854033734],
                  "MolarEnthalpy": {"$value": -167481.6, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 407.4362, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 5.489789, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 88.06134,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 4.330119, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.001675913, 0.0100020356, 0.0384998492, 0.0143370761, 0.0574154942, 0.3169367916, 0.2794496144, 0.1756771862, 0.069404328, 0.0366017117],
                  "MolarEnthalpy": {"$value": -133577.6, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 404.4759, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4868135, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 75.5001,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/15/SeparationStage/StageVapour/MolarDensity"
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
                "Temperature": {"$value": 170.7341, "$unit": "C"},
                "Pressure": {"$value": 209.652, "$unit": "psia"},
                "ExternalHeatFlow": {"$value": null, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 522.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 377.0, "$unit": "kgmole/h"},
                "FeedStreams": [],
                "DrawStreams": [],
                "StageDrawList": [],
                "StageLiquid": {
                  "MolarFractionsValue": [8.6166e-06, 0.0001723317, 0.0017259392, 0.0019988688, 0.0151230412, 0.1809909756, 0.1855866592, 0.2409014706, 0.1867460482, 0.1867460489],
                  "MolarEnthalpy": {"$value": -167203.6, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 409.537, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 5.429137, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 88.33024,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 4.17841, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0006101732, 0.0036764835, 0.0142509276, 0.0084136361, 0.0521726487, 0.3312471636, 0.2925813568, 0.1848319708, 0.0733575024, 0.0388581373],
                  "MolarEnthalpy": {"$value": -135101.4, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 409.6974, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4882127, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 76.99723,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/16/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            },
            {
              "name": "Reboiler",
              "StageNumber": 17,
              "SeparationStage": {
                "$is": ["separationStage"],
                "StageIndex": 17,
                "Temperature": {"$value": 172.138, "$unit": "C"},
                "Pressure": {"$value": 209.7536, "$unit": "psia"},
                "ExternalHeatFlow": {"$value": 3582.876, "$unit": "kW"},
                "StageLiquidFlow": {"$value": 145.0, "$unit": "kgmole/h"},
                "StageVapourFlow": {"$value": 377.0, "$unit": "kgmole/h"},
                "FeedStreams": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/5"}],
                "DrawStreams": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/1"}],
                "StageDrawList": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/1"}],
                "StageLiquid": {
                  "MolarFractionsValue": [0.0, 0.0, 2.6452e-06, 0.0011470945, 0.0139507616, 0.1816949066, 0.1863305334, 0.2418740594, 0.1874999993, 0.1875],
                  "MolarEnthalpy": {"$value": -167025.0, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 410.7305, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 5.39251, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 88.48123,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    },
                    {
                      "PhaseType": 1,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageLiquid/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageLiquid/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageLiquid/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageLiquid/MolarDensity"
                      },
                      "SurfaceTension": {"$value": 4.090323, "$unit": "dyne/cm"}
                    }
                  ]
                },
                "StageVapour": {
                  "MolarFractionsValue": [0.0, 4e-10, 2.21888e-05, 0.0049156041, 0.0490508556, 0.339618291, 0.3002760978, 0.1902227807, 0.0756957845, 0.0401983971],
                  "MolarEnthalpy": {"$value": -135992.7, "$unit": "kJ/kgmole"},
                  "MolarEntropy": {"$value": 412.498, "$unit": "kJ/kgmole-C"},
                  "MolarDensity": {"$value": 0.4892839, "$unit": "kgmole/m3"},
                  "MolecularWeightValue": 77.8758,
                  "FluidPhaseList": [
                    {
                      "PhaseType": 0,
                      "MolarFractionsValue": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageVapour/MolarFractionsValue"
                      },
                      "MolarEnthalpy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageVapour/MolarEnthalpy"
                      },
                      "MolarEntropy": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageVapour/MolarEntropy"
                      },
                      "MolarDensity": {
                        "$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/17/SeparationStage/StageVapour/MolarDensity"
                      },
                      "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
                    }
                  ]
                }
              }
            }
          ],
          "FeedColumnStages": [
            {"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/3"},
            {"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/8"},
            {"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/17"}
          ],
          "LiquidDrawColumnStages": [
            {"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/0"},
            {"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/5"},
            {"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/17"}
          ],
          "VapourDrawColumnStages": [{"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/12"}],
          "ColumnPumpAroundList": [
            {
              "name": "PA-1",
              "$is": ["pumpAround"],
              "PumpAroundName": "PA-1",
              "PumpAroundDrawStage": {"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/5/SeparationStage"},
              "PumpAroundReturnStage": {"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/ColumnStageList/3/SeparationStage"},
              "PumpAroundDrawStream": {"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/6"},
              "PumpAroundReturnStream": {"$ref": "/Flowsheet/Operations/1/ColumnFlowsheet/Streams/7"}
            }
          ]
        }
      },
      {"name": "VLV-100", "VisibleTypeName": "Valve", "TypeName": "valveop", "IsValid": true},
      {"name": "MIX-100", "VisibleTypeName": "Mixer", "TypeName": "mixerop", "IsValid": true},
      {"name": "E-100", "VisibleTypeName": "Heater", "TypeName": "heaterop", "IsValid": true}
    ],
    "Streams": [
      {
        "name": "Absorber Liquid",
        "$is": ["stream"],
        "IsEnergyStream": false,
        "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/0"}],
        "DownstreamOpers": [],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0"}],
        "StreamTemperature": {"$value": 43.46902, "$unit": "C"},
        "StreamPressure": {"$value": 25.0, "$unit": "bar"},
        "StreamMolarFlow": {"$value": 0.005555556, "$unit": "kgmole/s"},
        "StreamVapourFraction": 0.0,
        "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
        "StreamFluid": {
          "MolarFractionsValue": {"$ref": "/Flowsheet/Streams/0/StreamFluid/FluidPhaseList/0/MolarFractionsValue"},
          "MolarEnthalpy": {"$ref": "/Flowsheet/Streams/0/StreamFluid/FluidPhaseList/0/MolarEnthalpy"},
          "MolarEntropy": {"$ref": "/Flowsheet/Streams/0/StreamFluid/FluidPhaseList/0/MolarEntropy"},
          "FluidPhaseList": [
            {
              "PhaseType": 1,
              "MolarFractionsValue": [0.0409256499, 0.0705989479, 0.1609464759, 0.1131519091, 0.1939016997, 0.1447151591, 0.14075402, 0.0934743315, 0.0359580816, 0.0055737253],
              "MolarEnthalpy": {"$value": -149002.8, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 265.8289, "$unit": "kJ/kgmole-K"},
              "MolarDensity": {"$value": 8.946587, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 60.61539,
              "SurfaceTension": {"$value": 9.459012, "$unit": "dyne/cm"}
            }
          ]
        }
      },
      {
        "name": "Off Gas",
        "$is": ["stream"],
        "IsEnergyStream": false,
        "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/0"}],
        "DownstreamOpers": [],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0"}],
        "StreamTemperature": {"$value": 43.46902, "$unit": "C"},
        "StreamPressure": {"$value": 25.0, "$unit": "bar"},
        "StreamMolarFlow": {"$value": 0.08333333, "$unit": "kgmole/s"},
        "StreamVapourFraction": 1.0,
        "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
        "StreamFluid": {
          "MolarFractionsValue": {"$ref": "/Flowsheet/Streams/1/StreamFluid/FluidPhaseList/0/MolarFractionsValue"},
          "MolarEnthalpy": {"$ref": "/Flowsheet/Streams/1/StreamFluid/FluidPhaseList/0/MolarEnthalpy"},
          "MolarEntropy": {"$ref": "/Flowsheet/Streams/1/StreamFluid/FluidPhaseList/0/MolarEntropy"},
          "FluidPhaseList": [
            {
              "PhaseType": 0,
              "MolarFractionsValue": [0.6555669427, 0.1699526953, 0.0966963572, 0.0263958146, 0.0323272933, 0.0098043579, 0.0073391633, 0.0016683818, 0.0002350202, 1.39737e-05],
              "MolarEnthalpy": {"$value": -82758.39, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 197.3889, "$unit": "kJ/kgmole-K"},
              "MolarDensity": {"$value": 1.035958, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 24.71075,
              "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
            }
          ]
        }
      },
      {
        "name": "Rich Liquid",
        "$is": ["stream"],
        "IsEnergyStream": false,
        "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/0"}],
        "DownstreamOpers": [],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0"}],
        "StreamTemperature": {"$value": 68.52725, "$unit": "C"},
        "StreamPressure": {"$value": 25.42, "$unit": "bar"},
        "StreamMolarFlow": {"$value": 0.02222222, "$unit": "kgmole/s"},
        "StreamVapourFraction": 0.0,
        "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
        "StreamFluid": {
          "MolarFractionsValue": {"$ref": "/Flowsheet/Streams/2/StreamFluid/FluidPhaseList/0/MolarFractionsValue"},
          "MolarEnthalpy": {"$ref": "/Flowsheet/Streams/2/StreamFluid/FluidPhaseList/0/MolarEnthalpy"},
          "MolarEntropy": {"$ref": "/Flowsheet/Streams/2/StreamFluid/FluidPhaseList/0/MolarEntropy"},
          "FluidPhaseList": [
            {
              "PhaseType": 1,
              "MolarFractionsValue": [0.0313925524, 0.0450276556, 0.0971520414, 0.0727277178, 0.1302972253, 0.1270548681, 0.1372896327, 0.1703749854, 0.140129154, 0.0485541673],
              "MolarEnthalpy": {"$value": -163214.8, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 306.4725, "$unit": "kJ/kgmole-K"},
              "MolarDensity": {"$value": 7.822264, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 71.2849,
              "SurfaceTension": {"$value": 9.534602, "$unit": "dyne/cm"}
            }
          ]
        }
      },
      {
        "name": "Absorber Feed",
        "$is": ["stream"],
        "IsEnergyStream": false,
        "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/2"}],
        "DownstreamOpers": [{"$ref": "/Flowsheet/Operations/0"}],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/2"}, {"$ref": "/Flowsheet/Operations/0"}],
        "StreamTemperature": {"$value": 85.46229, "$unit": "C"},
        "StreamPressure": {"$value": 25.42, "$unit": "bar"},
        "StreamMolarFlow": {"$value": 0.1111111, "$unit": "kgmole/s"},
        "StreamVapourFraction": 0.85,
        "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
        "StreamFluid": {
          "MolarFractionsValue": [0.5, 0.14, 0.1, 0.04, 0.06, 0.04, 0.04, 0.04, 0.03, 0.01],
          "MolarEnthalpy": {"$value": -97785.17, "$unit": "kJ/kgmole"},
          "MolarEntropy": {"$value": 235.2876, "$unit": "kJ/kgmole-K"},
          "FluidPhaseList": [
            {
              "PhaseType": 0,
              "MolarFractionsValue": [0.5837780188, 0.1586390558, 0.1042884168, 0.0363337443, 0.0507627544, 0.0252741142, 0.0227383443, 0.0126968971, 0.0047406013, 0.000748053],
              "MolarEnthalpy": {"$value": -85748.29, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 219.3785, "$unit": "kJ/kgmole-K"},
              "MolarDensity": {"$value": 0.9201529, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 28.9157,
              "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
            },
            {
              "PhaseType": 1,
              "MolarFractionsValue": [0.0252578933, 0.034378684, 0.0756989713, 0.060775449, 0.1123443918, 0.1234466862, 0.1378160492, 0.194717583, 0.1731365927, 0.0624276995],
              "MolarEnthalpy": {"$value": -165994.1, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 325.4394, "$unit": "kJ/kgmole-K"},
              "MolarDensity": {"$value": 7.332329, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 74.94976,
              "SurfaceTension": {"$value": 8.804997, "$unit": "dyne/cm"}
            }
          ]
        }
      },
      {
        "name": "T-100 Condenser Q",
        "$is": ["stream"],
        "IsEnergyStream": true,
        "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/0"}],
        "DownstreamOpers": [],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/0"}],
        "HeatFlow": {"$value": 1750684.0, "$unit": "kJ/h"}
      },
      {
        "name": "Stabilizer Overhead",
        "$is": ["stream"],
        "IsEnergyStream": false,
        "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/1"}],
        "DownstreamOpers": [],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/1"}],
        "StreamTemperature": {"$value": 49.12969, "$unit": "C"},
        "StreamPressure": {"$value": 1400.0, "$unit": "kPa"},
        "StreamMolarFlow": {"$value": 308.6472, "$unit": "lbmole/h"},
        "StreamVapourFraction": 0.0,
        "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
        "StreamFluid": {
          "MolarFractionsValue": {"$ref": "/Flowsheet/Streams/5/StreamFluid/FluidPhaseList/0/MolarFractionsValue"},
          "MolarEnthalpy": {"$ref": "/Flowsheet/Streams/5/StreamFluid/FluidPhaseList/0/MolarEnthalpy"},
          "MolarEntropy": {"$ref": "/Flowsheet/Streams/5/StreamFluid/FluidPhaseList/0/MolarEntropy"},
          "FluidPhaseList": [
            {
              "PhaseType": 1,
              "MolarFractionsValue": [0.0021428571, 0.0428571428, 0.4285684055, 0.2129747492, 0.3054848439, 0.0066343924, 0.0013365332, 1.075e-06, 9e-10, 0.0],
              "MolarEnthalpy": {"$value": -129713.8, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 238.1083, "$unit": "kJ/kgmole-C"},
              "MolarDensity": {"$value": 9.598799, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 50.9313,
              "SurfaceTension": {"$value": 6.137516, "$unit": "dyne/cm"}
            }
          ]
        }
      },
      {
        "name": "Stabilized Condensate",
        "$is": ["stream"],
        "IsEnergyStream": false,
        "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/1"}],
        "DownstreamOpers": [],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/1"}],
        "StreamTemperature": {"$value": 172.138, "$unit": "C"},
        "StreamPressure": {"$value": 1446.2, "$unit": "kPa"},
        "StreamMolarFlow": {"$value": 319.6703, "$unit": "lbmole/h"},
        "StreamVapourFraction": 0.0,
        "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
        "StreamFluid": {
          "MolarFractionsValue": {"$ref": "/Flowsheet/Streams/6/StreamFluid/FluidPhaseList/0/MolarFractionsValue"},
          "MolarEnthalpy": {"$ref": "/Flowsheet/Streams/6/StreamFluid/FluidPhaseList/0/MolarEnthalpy"},
          "MolarEntropy": {"$ref": "/Flowsheet/Streams/6/StreamFluid/FluidPhaseList/0/MolarEntropy"},
          "FluidPhaseList": [
            {
              "PhaseType": 1,
              "MolarFractionsValue": [0.0, 0.0, 2.6452e-06, 0.0011470945, 0.0139507616, 0.1816949066, 0.1863305334, 0.2418740594, 0.1874999993, 0.1875],
              "MolarEnthalpy": {"$value": -167025.0, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 410.7305, "$unit": "kJ/kgmole-C"},
              "MolarDensity": {"$value": 5.39251, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 88.48123,
              "SurfaceTension": {"$value": 4.090323, "$unit": "dyne/cm"}
            }
          ]
        }
      },
      {
        "name": "Vapour Side Draw",
        "$is": ["stream"],
        "IsEnergyStream": false,
        "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/1"}],
        "DownstreamOpers": [],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/1"}],
        "StreamTemperature": {"$value": 146.9589, "$unit": "C"},
        "StreamPressure": {"$value": 1442.7, "$unit": "kPa"},
        "StreamMolarFlow": {"$value": 33.06934, "$unit": "lbmole/h"},
        "StreamVapourFraction": 1.0,
        "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
        "StreamFluid": {
          "MolarFractionsValue": {"$ref": "/Flowsheet/Streams/7/StreamFluid/FluidPhaseList/0/MolarFractionsValue"},
          "MolarEnthalpy": {"$ref": "/Flowsheet/Streams/7/StreamFluid/FluidPhaseList/0/MolarEnthalpy"},
          "MolarEntropy": {"$ref": "/Flowsheet/Streams/7/StreamFluid/FluidPhaseList/0/MolarEntropy"},
          "FluidPhaseList": [
            {
              "PhaseType": 0,
              "MolarFractionsValue": [0.0110565259, 0.0604048821, 0.2197960807, 0.0567724965, 0.0929689637, 0.2081715483, 0.1805211062, 0.1084608138, 0.0410626829, 0.0207848999],
              "MolarEnthalpy": {"$value": -122081.8, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 361.1592, "$unit": "kJ/kgmole-C"},
              "MolarDensity": {"$value": 0.4878101, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 64.26945,
              "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
            }
          ]
        }
      },
      {
        "name": "Stabilizer Feed",
        "$is": ["stream"],
        "IsEnergyStream": false,
        "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/4"}],
        "DownstreamOpers": [{"$ref": "/Flowsheet/Operations/1"}],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/4"}, {"$ref": "/Flowsheet/Operations/1"}],
        "StreamTemperature": {"$value": 92.70471, "$unit": "C"},
        "StreamPressure": {"$value": 1439.9, "$unit": "kPa"},
        "StreamMolarFlow": {"$value": 661.3868, "$unit": "lbmole/h"},
        "StreamVapourFraction": 0.1,
        "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
        "StreamFluid": {
          "MolarFractionsValue": [0.0015528263, 0.0230202441, 0.2109896718, 0.1027812701, 0.1539509101, 0.1013238321, 0.0997095286, 0.1223293377, 0.0926781342, 0.091664245],
          "MolarEnthalpy": {"$value": -153410.0, "$unit": "kJ/kgmole"},
          "MolarEntropy": {"$value": 320.1074, "$unit": "kJ/kgmole-C"},
          "FluidPhaseList": [
            {
              "PhaseType": 1,
              "MolarFractionsValue": [0.0002974446, 0.0127893189, 0.1794173742, 0.1005923012, 0.1550674676, 0.1074783418, 0.1066779719, 0.1338391959, 0.1022936306, 0.1015469533],
              "MolarEnthalpy": {"$value": -158462.2, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 323.0551, "$unit": "kJ/kgmole-C"},
              "MolarDensity": {"$value": 7.097541, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 71.99611,
              "SurfaceTension": {"$value": 7.108435, "$unit": "dyne/cm"}
            },
            {
              "PhaseType": 0,
              "MolarFractionsValue": [0.0128512618, 0.1150985708, 0.49514035, 0.1224819901, 0.1439018925, 0.0459332447, 0.0369935389, 0.0187406144, 0.0061386661, 0.0027198707],
              "MolarEnthalpy": {"$value": -107940.5, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 293.5781, "$unit": "kJ/kgmole-C"},
              "MolarDensity": {"$value": 0.5527443, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 49.50841,
              "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
            }
          ]
        }
      },
      {
        "name": "T-101 Condenser Q",
        "$is": ["stream"],
        "IsEnergyStream": true,
        "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/1"}],
        "DownstreamOpers": [],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/1"}],
        "HeatFlow": {"$value": 3038.174, "$unit": "kW"}
      },
      {
        "name": "T-101 Reboiler Q",
        "$is": ["stream"],
        "IsEnergyStream": true,
        "UpstreamOpers": [],
        "DownstreamOpers": [{"$ref": "/Flowsheet/Operations/1"}],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/1"}],
        "HeatFlow": {"$value": 3582.876, "$unit": "kW"}
      },
      {
        "name": "Raw Gas",
        "$is": ["stream"],
        "IsEnergyStream": false,
        "UpstreamOpers": [],
        "DownstreamOpers": [{"$ref": "/Flowsheet/Operations/2"}],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/2"}],
        "StreamTemperature": {"$value": 93.33225, "$unit": "C"},
        "StreamPressure": {"$value": 40.42, "$unit": "bar"},
        "StreamMolarFlow": {"$value": 0.1111111, "$unit": "kgmole/s"},
        "StreamVapourFraction": 0.7997777526,
        "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
        "StreamFluid": {
          "MolarFractionsValue": [0.5, 0.14, 0.1, 0.04, 0.06, 0.04, 0.04, 0.04, 0.03, 0.01],
          "MolarEnthalpy": {"$value": -97785.17, "$unit": "kJ/kgmole"},
          "MolarEntropy": {"$value": 232.052, "$unit": "kJ/kgmole-K"},
          "FluidPhaseList": [
            {
              "PhaseType": 1,
              "MolarFractionsValue": [0.0397781684, 0.0502507819, 0.1005069282, 0.072547979, 0.1281970344, 0.1235611737, 0.1331140988, 0.1661238959, 0.1378447635, 0.0480751762],
              "MolarEnthalpy": {"$value": -156197.3, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 318.8058, "$unit": "kJ/kgmole-K"},
              "MolarDensity": {"$value": 7.324806, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 70.38861,
              "SurfaceTension": {"$value": 7.201833, "$unit": "dyne/cm"}
            },
            {
              "PhaseType": 0,
              "MolarFractionsValue": [0.6152153197, 0.1624684796, 0.0998730919, 0.0318516994, 0.0429270526, 0.0190806809, 0.0166891314, 0.0084252159, 0.0030013484, 0.0004679802],
              "MolarEnthalpy": {"$value": -83161.86, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 210.3334, "$unit": "kJ/kgmole-K"},
              "MolarDensity": {"$value": 1.467007, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 27.16685,
              "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}
            }
          ]
        }
      },
      {
        "name": "Heater Inlet",
        "$is": ["stream"],
        "IsEnergyStream": false,
        "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/3"}],
        "DownstreamOpers": [{"$ref": "/Flowsheet/Operations/4"}],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/3"}, {"$ref": "/Flowsheet/Operations/4"}],
        "StreamTemperature": {"$value": 40.0, "$unit": "C"},
        "StreamPressure": {"$value": 1509.9, "$unit": "kPa"},
        "StreamMolarFlow": {"$value": 661.3868, "$unit": "lbmole/h"},
        "StreamVapourFraction": 0.0,
        "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
        "StreamFluid": {
          "MolarFractionsValue": {"$ref": "/Flowsheet/Streams/12/StreamFluid/FluidPhaseList/0/MolarFractionsValue"},
          "MolarEnthalpy": {"$ref": "/Flowsheet/Streams/12/StreamFluid/FluidPhaseList/0/MolarEnthalpy"},
          "MolarEntropy": {"$ref": "/Flowsheet/Streams/12/StreamFluid/FluidPhaseList/0/MolarEntropy"},
          "FluidPhaseList": [
            {
              "PhaseType": 1,
              "MolarFractionsValue": [0.0015528263, 0.0230202441, 0.2109896718, 0.1027812701, 0.1539509101, 0.1013238321, 0.0997095286, 0.1223293377, 0.0926781342, 0.091664245],
              "MolarEnthalpy": {"$value": -165979.6, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 284.9316, "$unit": "kJ/kgmole-C"},
              "MolarDensity": {"$value": 8.405168, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 69.74734,
              "SurfaceTension": {"$value": 11.60547, "$unit": "dyne/cm"}
            }
          ]
        }
      },
      {
        "name": "E-100 Q",
        "$is": ["stream"],
        "IsEnergyStream": true,
        "UpstreamOpers": [],
        "DownstreamOpers": [{"$ref": "/Flowsheet/Operations/4"}],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/4"}],
        "HeatFlow": {"$value": 1047.463, "$unit": "kW"}
      },
      {
        "name": "Mixer Inlet A",
        "$is": ["stream"],
        "IsEnergyStream": false,
        "UpstreamOpers": [],
        "DownstreamOpers": [{"$ref": "/Flowsheet/Operations/3"}],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/3"}],
        "StreamTemperature": {"$value": 30.0, "$unit": "C"},
        "StreamPressure": {"$value": 1509.9, "$unit": "kPa"},
        "StreamMolarFlow": {"$value": 316.116, "$unit": "lbmole/h"},
        "StreamVapourFraction": 0.0,
        "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
        "StreamFluid": {
          "MolarFractionsValue": {"$ref": "/Flowsheet/Streams/14/StreamFluid/FluidPhaseList/0/MolarFractionsValue"},
          "MolarEnthalpy": {"$ref": "/Flowsheet/Streams/14/StreamFluid/FluidPhaseList/0/MolarEnthalpy"},
          "MolarEntropy": {"$ref": "/Flowsheet/Streams/14/StreamFluid/FluidPhaseList/0/MolarEntropy"},
          "FluidPhaseList": [
            {
              "PhaseType": 1,
              "MolarFractionsValue": [0.0024366502, 0.0334469473, 0.2820301807, 0.1254410926, 0.1699974531, 0.1001076073, 0.0869229537, 0.0924230997, 0.0592483855, 0.0479456299],
              "MolarEnthalpy": {"$value": -156578.8, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 263.5325, "$unit": "kJ/kgmole-C"},
              "MolarDensity": {"$value": 9.028107, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 63.5261,
              "SurfaceTension": {"$value": 11.17946, "$unit": "dyne/cm"}
            }
          ]
        }
      },
      {
        "name": "Mixer Inlet B",
        "$is": ["stream"],
        "IsEnergyStream": false,
        "UpstreamOpers": [],
        "DownstreamOpers": [{"$ref": "/Flowsheet/Operations/3"}],
        "StreamAttachedList": [{"$ref": "/Flowsheet/Operations/3"}],
        "StreamTemperature": {"$value": 48.64939, "$unit": "C"},
        "StreamPressure": {"$value": 1509.9, "$unit": "kPa"},
        "StreamMolarFlow": {"$value": 345.2708, "$unit": "lbmole/h"},
        "StreamVapourFraction": 0.0,
        "StreamComponentList": {"$ref": "/Flowsheet/FluidCarrierList/0/FluidPackage/Components"},
        "StreamFluid": {
          "MolarFractionsValue": {"$ref": "/Flowsheet/Streams/15/StreamFluid/FluidPhaseList/0/MolarFractionsValue"},
          "MolarEnthalpy": {"$ref": "/Flowsheet/Streams/15/StreamFluid/FluidPhaseList/0/MolarEnthalpy"},
          "MolarEntropy": {"$ref": "/Flowsheet/Streams/15/StreamFluid/FluidPhaseList/0/MolarEntropy"},
          "FluidPhaseList": [
            {
              "PhaseType": 1,
              "MolarFractionsValue": [0.0007436328, 0.0134739761, 0.1459478534, 0.0820348526, 0.139259344, 0.1024373584, 0.1114163998, 0.1497102803, 0.1232850608, 0.1316912418],
              "MolarEnthalpy": {"$value": -174586.6, "$unit": "kJ/kgmole"},
              "MolarEntropy": {"$value": 303.9016, "$unit": "kJ/kgmole-C"},
              "MolarDensity": {"$value": 7.91319, "$unit": "kgmole/m3"},
              "MolecularWeightValue": 75.44325,
              "SurfaceTension": {"$value": 12.06057, "$unit": "dyne/cm"}
            }
          ]
        }
      }
    ],
    "FlowsheetStreamList": {"$ref": "/Flowsheet/Streams"},
    "FlowsheetBlockList": {"$ref": "/Flowsheet/Operations"}
  }
}
