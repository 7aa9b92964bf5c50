' What a script that automates the simulator sees of the stand-in automation
' server: the real server's names and shapes through IDispatch, late bound,
' independent of Fenwold's member table and COM backend. Run by
' com_end_to_end.sh under Wine:
'
'   cscript //nologo standin_shapes.vbs CASE PROFILE
'
' CASE: the small column (tests/data/convert/small_column.hsc) with its column
' flowsheet's streams listed; PROFILE: "current" or "other-version", as the
' server's FENWOLD_STANDIN_PROFILE. Prints a line for each fault and ends with
' "faults: N". (Wine's VBScript indexes no array a server hands out, so
' arrays are left to the batch tool's checks.)
Option Explicit
Dim profile, faults, simulationCase, flowsheet, feed, column, columnFlowsheet, stage, separation
profile = WScript.Arguments(1)
faults = 0

Sub Fault(text)
  WScript.Echo "FAIL: " & text
  faults = faults + 1
End Sub

' Wine's VBScript has no Eval: each check reads its expression into `value`
' (or `object`) on its own line, with errors resumed, and then judges Err and
' what was read.
Dim value, object

' The value read is `want`, of the same type.
Sub Check(expression, want)
  If Err.Number <> 0 Then
    Fault expression & ": raised " & Err.Number & " " & Err.Description
  ElseIf TypeName(value) <> TypeName(want) Then
    Fault expression & ": " & value & " (" & TypeName(value) & "), expected " & want & " (" & _
          TypeName(want) & ")"
  ElseIf value <> want Then
    Fault expression & ": " & value & ", expected " & want
  End If
  Err.Clear
End Sub

' Reading raised `number`: E_FAIL inside DISP_E_EXCEPTION for a member without
' a value, 438 ("Object doesn't support this property or method") for a name
' the server does not know.
Const kFail = -2147467259
Const kUnknownName = 438
Sub Raises(expression, number)
  If Err.Number <> number Then
    Fault expression & ": raised " & Err.Number & " " & Err.Description & ", expected " & number
  End If
  Err.Clear
End Sub

' What was read is an object.
Sub IsAnObject(expression)
  If Err.Number <> 0 Then
    Fault expression & ": raised " & Err.Number & " " & Err.Description
  ElseIf object Is Nothing Then
    Fault expression & ": not an object"
  End If
  Err.Clear
End Sub

On Error Resume Next
Set simulationCase = GetObject(WScript.Arguments(0))
If Err.Number <> 0 Then
  Fault "GetObject: " & Err.Number & " " & Err.Description
  WScript.Echo "faults: " & faults
  WScript.Quit
End If
value = Empty: value = simulationCase.Title.Value
Check "simulationCase.Title.Value", "Small column"
value = Empty: value = simulationCase.IsValid
Check "simulationCase.IsValid", True
value = Empty: value = simulationCase.name
Check "simulationCase.name", "small"
value = Empty: value = simulationCase.Application.ProgramBuild
Check "simulationCase.Application.ProgramBuild", CDbl(3871)
' Started through automation, the simulator is hidden until a client shows it.
value = Empty: value = simulationCase.Application.Visible
Check "simulationCase.Application.Visible", False
simulationCase.Application.Visible = True
value = Empty: value = simulationCase.Application.Visible
Check "simulationCase.Application.Visible after showing it", True
value = simulationCase.CaseTitle
Raises "simulationCase.CaseTitle", kUnknownName
value = simulationCase.Parent
Raises "simulationCase.Parent", kFail
Set flowsheet = simulationCase.Flowsheet
value = Empty: value = flowsheet.Streams.Count
Check "flowsheet.Streams.Count", CLng(4)
value = Empty: value = flowsheet.MaterialStreams.Count
Check "flowsheet.MaterialStreams.Count", CLng(3)
value = Empty: value = flowsheet.EnergyStreams.Item(0).TypeName
Check "flowsheet.EnergyStreams.Item(0).TypeName", "energystream"
value = flowsheet.FlowsheetStreamList
Raises "flowsheet.FlowsheetStreamList", kUnknownName
Set feed = flowsheet.Streams.Item("Feed")
value = Empty: value = feed.TypeName
Check "feed.TypeName", "materialstream"
value = Empty: value = feed.IsEnergyStream
Check "feed.IsEnergyStream", False
value = Empty: value = feed.Temperature.GetValue("K")
Check "feed.Temperature.GetValue(""K"")", CDbl(333.15)
value = Empty: value = feed.Temperature.IsKnown
Check "feed.Temperature.IsKnown", True
value = Empty: value = feed.VapourFractionValue
Check "feed.VapourFractionValue", CDbl(0)
value = Empty: value = feed.DuplicateFluid().FluidPhases.Item(0).PhaseType
Check "feed.DuplicateFluid().FluidPhases.Item(0).PhaseType", CDbl(1)
value = Empty: value = feed.FluidPackage.Components.Item(1).name
Check "feed.FluidPackage.Components.Item(1).name", "n-Butane"
value = feed.StreamTemperature
Raises "feed.StreamTemperature", kUnknownName
value = feed.ComponentMolarFraction.OffsetNames
Raises "feed.ComponentMolarFraction.OffsetNames", kUnknownName
value = feed.UniqueID
Raises "feed.UniqueID", kFail
value = flowsheet.Streams.Item("Q-in").Temperature
Raises "flowsheet.Streams.Item(""Q-in"").Temperature", kUnknownName

Set column = flowsheet.Operations.Item(0)
value = Empty: value = column.TypeName
Check "column.TypeName", "distillation"
value = Empty: value = column.IsValid
Check "column.IsValid", True
value = Empty: value = column.AttachedFeeds.Item(1).name
Check "column.AttachedFeeds.Item(1).name", "Q-in"
value = column.ColumnFeedList
Raises "column.ColumnFeedList", kUnknownName
Set columnFlowsheet = column.ColumnFlowsheet
value = Empty: value = columnFlowsheet.FluidPackage.Components.Count
Check "columnFlowsheet.FluidPackage.Components.Count", CLng(2)
value = columnFlowsheet.ColumnStageList
Raises "columnFlowsheet.ColumnStageList", kUnknownName
Set stage = columnFlowsheet.ColumnStages.Item(1)
Set object = Nothing: Set object = stage.StageNumber
IsAnObject "stage.StageNumber"
value = Empty: value = stage.StageNumber.Value
Check "stage.StageNumber.Value", CDbl(1)
value = Empty: value = stage.StageNumberValue
Check "stage.StageNumberValue", CDbl(1)
value = stage.StageIndex
Raises "stage.StageIndex", kUnknownName
Set separation = stage.SeparationStage
value = Empty: value = separation.IFaceStageNumber
Check "separation.IFaceStageNumber", CDbl(1)
value = Empty: value = separation.Temperature.GetValue("C")
Check "separation.Temperature.GetValue(""C"")", CDbl(90)
value = Empty: value = separation.ExternalHeatFlow.GetValue("kW")
Check "separation.ExternalHeatFlow.GetValue(""kW"")", CDbl(1500)
value = Empty: value = columnFlowsheet.ColumnStages.Item(0).SeparationStage.ExternalHeatFlow.IsKnown
Check "columnFlowsheet.ColumnStages.Item(0).SeparationStage.ExternalHeatFlow.IsKnown", False
value = Empty: value = columnFlowsheet.ColumnStages.Item(0).SeparationStage.ExternalHeatFlowValue
Check "columnFlowsheet.ColumnStages.Item(0).SeparationStage.ExternalHeatFlowValue", CDbl(-32767)
value = Empty: value = separation.Liquid.FluidPhases.Item(0).SurfaceTension.GetValue("dyne/cm")
Check "separation.Liquid.FluidPhases.Item(0).SurfaceTension.GetValue(""dyne/cm"")", CDbl(9.25)
value = separation.Liquid.SurfaceTension
Raises "separation.Liquid.SurfaceTension", kUnknownName
value = separation.HeavyLiquid
Raises "separation.HeavyLiquid", kFail
value = separation.StageDrawList
Raises "separation.StageDrawList", kUnknownName
If profile = "other-version" Then
  value = columnFlowsheet.MaterialStreams
  Raises "columnFlowsheet.MaterialStreams", kUnknownName
  value = Empty: value = columnFlowsheet.Streams.Item(0).FluidPackage.Components.Count
  Check "columnFlowsheet.Streams.Item(0).FluidPackage.Components.Count", CLng(2)
  value = Empty: value = separation.LiquidMolarFlow.GetValue("kgmole/s")
  Check "separation.LiquidMolarFlow.GetValue(""kgmole/s"")", CDbl(0.75)
  value = separation.MolarLiquidFlow
  Raises "separation.MolarLiquidFlow", kUnknownName
Else
  value = Empty: value = columnFlowsheet.MaterialStreams.Item(0).name
  Check "columnFlowsheet.MaterialStreams.Item(0).name", "Feed"
  value = Empty: value = separation.MolarLiquidFlow.GetValue("kgmole/s")
  Check "separation.MolarLiquidFlow.GetValue(""kgmole/s"")", CDbl(0.75)
  value = separation.LiquidMolarFlow
  Raises "separation.LiquidMolarFlow", kUnknownName
End If
simulationCase.Application.Quit
WScript.Echo "faults: " & faults
