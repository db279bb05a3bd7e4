{ Writes wind job files of the older value-stream layouts with the
  value-stream writer of the Free Pascal class library, into the folder
  given as the first argument:
    V3NOTRAIL.WND  version 3, two 2002 marks written before the trailing
                   roof fields existed, then one 1989 mark;
    V2.WND         version 2, three 1989 marks with their dates. }
program WriteWindFixtures;

{$mode objfpc}{$H+}

uses
  Classes, SysUtils;

procedure Write1989Tail(W: TWriter; Seed: Integer);
var
  i, s, d: Integer;
begin
  W.WriteString('Hip/Gable');            { Roof_type }
  W.WriteBoolean(Odd(Seed));             { DetailMthd }
  W.WriteFloat(2.5);                     { Category }
  W.WriteInteger(2);                     { Zone }
  W.WriteInteger(1);                     { Int_ConditionSimple }
  W.WriteInteger(4);                     { Int_ConditionComplex }
  W.WriteInteger(1);                     { Import }
  W.WriteBoolean(True);                  { WindPerpendicular }
  W.WriteBoolean(False);                 { HiSet }
  W.WriteFloat(1.1);                     { Topog_Mult }
  for i := 1 to 5 do
  begin
    W.WriteFloat(i * 0.5);               { OpenArea }
    W.WriteBoolean(i = 2);               { Permeable }
  end;
  W.WriteInteger(3);                     { WhereisOpening }
  W.WriteInteger(1);                     { WindDirection }
  W.WriteFloat(22.5);                    { PitchSideA }
  W.WriteFloat(15);                      { PitchSideC }
  W.WriteFloat(5);                       { PitchSkil }
  W.WriteInteger(1);                     { PitchSkilfromWall }
  for i := 0 to 3 do
    W.WriteBoolean(i <> 2);              { AnalysWindDir }
  W.WriteBoolean(True);                  { UseMultipleWindSpeed }
  W.WriteBoolean(False);                 { UseUserDefinedWindSpeed }
  W.WriteInteger(2);                     { WallOrientationLabel }
  W.WriteInteger(5);                     { WallOrientation }
  W.WriteInteger(38);                    { BasicWSS }
  W.WriteInteger(300);                   { BasicWSP: a 16-bit value }
  W.WriteInteger(70000);                 { BasicWSU: a 32-bit value }
  for s := 1 to 3 do
    for d := 0 to 7 do
      W.WriteInteger(30 + 10 * s + d);   { BasicWSArray }
  W.WriteInteger(-7);                    { ClosestPopulationCentre }
  for d := 0 to 7 do
  begin
    W.WriteFloat(1 + d / 10);            { Topog_MultArray }
    W.WriteFloat(1 + d / 4);             { CategoryArray }
    W.WriteFloat(0.8 + d / 100);         { ShieldingArray }
  end;
  W.WriteFloat(0.9);                     { Shielding }
  W.WriteInteger(Seed mod 4);            { NewBuildingType }
  W.WriteInteger(1);                     { Terrain }
  W.WriteInteger(0);                     { Exposure }
  W.WriteBoolean(True);                  { ApplyWindReductionFactor }
end;

procedure Write2002Part(W: TWriter; BuildingType: Integer);
var
  i, d: Integer;
begin
  W.WriteFloat(20);                      { RoofPitch }
  W.WriteInteger(3);                     { PitchSkilfromWall }
  W.WriteInteger(BuildingType);          { BuildingType }
  for i := 1 to 4 do
    W.WriteBoolean(i = 3);               { SpareBool }
  W.WriteInteger(8);                     { Region C }
  W.WriteInteger(1000);                  { ARIStrength }
  W.WriteInteger(25);                    { ARIServiceability }
  W.WriteInteger(4);                     { WallAOrientation }
  W.WriteBoolean(True);
  W.WriteBoolean(False);
  W.WriteBoolean(True);
  W.WriteFloat(2.5);                     { TerrainCategory }
  W.WriteFloat(0.85);                    { Ms_entered }
  W.WriteFloat(1.1);                     { Mt_entered }
  for d := 0 to 8 do
  begin
    W.WriteFloat(1 + d / 8);
    W.WriteFloat(2 + d / 8);
    W.WriteFloat(1 - d / 80);
  end;
  for i := 1 to 5 do
    W.WriteBoolean(i in [1, 5]);         { PermeableWalls }
  W.WriteInteger(4);                     { DominentOpeningCondition }
  W.WriteInteger(2);                     { DominentOpeningRatio }
  W.WriteBoolean(True);                  { ElevatedBuilding }
  W.WriteFloat(1.2);                     { ElevatedBuildingHeight }
end;

procedure WriteV3(const FileName: string);
var
  Stream: TFileStream;
  W: TWriter;
begin
  Stream := TFileStream.Create(FileName, fmCreate);
  W := TWriter.Create(Stream, 1024);
  W.WriteInteger(3);
  W.WriteInteger(3);
  { two 2002 marks without the trailing fields }
  W.WriteString('W1');
  W.WriteString('First shed');
  W.WriteString('');
  W.WriteFloat(45000.5);
  W.WriteFloat(45001.25);
  W.WriteBoolean(True);
  W.WriteFloat(12);
  W.WriteFloat(9);
  W.WriteFloat(3);
  Write2002Part(W, 1);
  W.WriteString('w2');
  W.WriteString('Second');
  W.WriteString('Notes of the second');
  W.WriteFloat(45002);
  W.WriteFloat(45003);
  W.WriteBoolean(True);
  W.WriteFloat(20);
  W.WriteFloat(10);
  W.WriteFloat(2.7);
  Write2002Part(W, 6);
  { and a 1989 mark }
  W.WriteString('M3');
  W.WriteString('Old style');
  W.WriteString('');
  W.WriteFloat(0);
  W.WriteFloat(0);
  W.WriteBoolean(False);
  W.WriteFloat(15);
  W.WriteFloat(7);
  W.WriteFloat(2.4);
  W.WriteFloat(1.5);                     { area_rat }
  W.WriteFloat(0);                       { Z }
  W.WriteFloat(0.9);                     { Bay_spacing }
  W.WriteFloat(1.2);                     { Purlin_spacing }
  Write1989Tail(W, 1);
  W.Free;
  Stream.Free;
end;

procedure WriteV2(const FileName: string);
var
  Stream: TFileStream;
  W: TWriter;
  m: Integer;
begin
  Stream := TFileStream.Create(FileName, fmCreate);
  W := TWriter.Create(Stream, 1024);
  W.WriteInteger(2);
  W.WriteInteger(3);
  for m := 1 to 3 do
  begin
    W.WriteString('V2-' + IntToStr(m));
    W.WriteString('Description ' + IntToStr(m));
    W.WriteString('Note ' + IntToStr(m));
    W.WriteFloat(10 + m);                { depth }
    W.WriteFloat(8);                     { bredth }
    W.WriteFloat(2.4);                   { wall_height }
    W.WriteFloat(2);                     { area_rat }
    W.WriteFloat(m);                     { Z }
    W.WriteFloat(0.9);                   { Bay_spacing }
    W.WriteFloat(1.2);                   { Purlin_spacing }
    Write1989Tail(W, m);
    W.WriteFloat(40000 + m);             { DateMarkCreated }
    W.WriteFloat(41000 + m / 2);         { DateMarkLastEdited }
  end;
  W.Free;
  Stream.Free;
end;

begin
  WriteV3(IncludeTrailingPathDelimiter(ParamStr(1)) + 'V3NOTRAIL.WND');
  WriteV2(IncludeTrailingPathDelimiter(ParamStr(1)) + 'V2.WND');
end.
