{
  "$format": "fenwold-case/1",
  "name": "probe",
  "Title": {"Value": "Probe case"},
  "IsValid": true,
  "Application": {"ProgramBuild": 3871},
  "Flowsheet": {
    "Streams": [
      {"name": "Bottoms", "TypeName": "materialstream", "IsEnergyStream": false,
       "Temperature": {"$value": 120, "$unit": "C"}, "Pressure": {"$value": 250, "$unit": "kPa"},
       "MolarFlow": {"$value": 0.5, "$unit": "kgmole/s"}, "VapourFractionValue": 0,
       "DuplicateFluid": {
         "MolarDensity": {"$value": 9.5, "$unit": "kgmole/m3"}, "MolecularWeightValue": 72.1,
         "FluidPhases": [
           {"PhaseType": 1, "MolarFractionsValue": [0.25, 0.75],
            "MolarEnthalpy": {"$value": -150000, "$unit": "kJ/kgmole"},
            "MolarEntropy": {"$value": 120, "$unit": "kJ/kgmole-C"},
            "SurfaceTension": {"$value": null, "$unit": "dyne/cm"}}]},
       "FluidPackage": {"$ref": "/Flowsheet/Operations/0/ColumnFlowsheet/FluidPackage"},
       "AttachedOpers": [{"$ref": "/Flowsheet/Operations/0"}],
       "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/0"}], "DownstreamOpers": []},
      {"name": "Q-Cond", "TypeName": "energystream", "IsEnergyStream": true,
       "UpstreamOpers": [{"$ref": "/Flowsheet/Operations/0"}], "DownstreamOpers": []}
    ],
    "Operations": [
      {"name": "T-1", "VisibleTypeName": "Distillation", "TypeName": "distillation", "IsValid": true,
       "Application": {"$ref": "/Application"},
       "AttachedFeeds": [], "AttachedProducts": [{"$ref": "/Flowsheet/Streams/1"}, {"$ref": "/Flowsheet/Streams/0"}],
       "ColumnFlowsheet": {
         "CfsConverged": true,
         "FluidPackage": {"Components": [{"name": "n-Butane"}, {"name": "n-Pentane"}]},
         "Streams": [{"$ref": "/Flowsheet/Streams/0"}],
         "ColumnStages": [
           {"name": "1__Main TS", "StageNumberValue": 1, "StageNumber": {"Value": 1},
            "SeparationStage": {
              "IFaceStageNumber": 0, "DrawStreams": [], "FeedStreams": [],
              "Liquid": {"MolecularWeightValue": 60}, "Vapour": {"MolecularWeightValue": 58},
              "LiquidMolarFlow": {"$value": 1.5, "$unit": "kgmole/s"},
              "MolarVapourFlow": {"$value": 1.25, "$unit": "kgmole/s"},
              "ExternalHeatFlow": {"$value": 0, "$unit": "kJ/s"},
              "Temperature": {"$value": 60, "$unit": "C"}, "Pressure": {"$value": 200, "$unit": "kPa"}}}],
         "LiquidPumpArounds": [],
         "FeedColumnStages": [], "LiquidDrawColumnStages": [], "VapourDrawColumnStages": []}}
    ]
  }
}
