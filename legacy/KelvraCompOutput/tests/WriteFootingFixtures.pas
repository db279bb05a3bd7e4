{ Writes footing and composite slab job files of every value-stream layout
  with the value-stream writer of the Free Pascal class library, into the
  folder given as the first argument:
    FOOT2.FOT  version 2, two footings (no IncludeWtFooting value);
    FOOT3.FOT  version 3, the same two footings with IncludeWtFooting;
    SLAB1.BDX  version 1, two slabs (no dates, exposure or crack control);
    SLAB2.BDX  version 2, two slabs with their dates;
    SLAB3.BDX  version 3, two slabs. }
program WriteFootingFixtures;

{$mode objfpc}{$H+}

uses
  Classes, SysUtils;

procedure WriteFooting(W: TWriter; Version, n: Integer);
var
  i: Integer;
begin
  if n = 1 then W.WriteString('F1') else W.WriteString('f2-1');
  W.WriteString('Pad under post ' + IntToStr(n));
  W.WriteInteger(100 * n);                { SoilBearingPressure }
  W.WriteInteger(600);                    { FoundingDepth }
  W.WriteInteger(400);                    { FootingDepth }
  W.WriteInteger(150 * (n - 1));          { UpStand }
  W.WriteInteger(n);                      { FootingShape }
  W.WriteInteger(600 + n);                { MinimiumDiameter }
  W.WriteFloat(1200.5 * (n - 1));         { RectangleWidth }
  W.WriteFloat(10.5);                     { AdditionalGravityLoad }
  W.WriteFloat(24);                       { MassOfConcrete }
  W.WriteBoolean(n = 1);                  { CheckForUpLift }
  if Version >= 3 then
    W.WriteBoolean(n = 2);                { IncludeWtFooting }
  W.WriteFloat(2.5);                      { AdditionalUpliftLoad }
  W.WriteString('Sand');
  W.WriteBoolean(n = 2);                  { ModifyFoundingDepth }
  W.WriteString('Note ' + #$B0 + ' ' + IntToStr(n));
  for i := 1 to 20 do
  begin
    if i = 1 then W.WriteString('B1')
    else if i = 2 then W.WriteString('COLUMN-TWENTY-CHAR')
    else W.WriteString('');
    if i <= 2 then W.WriteInteger(i + 1) else W.WriteInteger(0);
  end;
  W.WriteInteger(7);                      { Eccentricity }
  W.WriteInteger(500 * (n - 1));          { RectangleEdgeDistance1 }
  W.WriteFloat(249.75);                   { UpRectangleWidth }
  W.WriteBoolean(True);
  W.WriteBoolean(False);
  W.WriteFloat(1.5);
  W.WriteFloat(2.75);
  for i := 1 to 20 do
  begin
    if i = 1 then W.WriteString('B1')
    else if i = 2 then W.WriteString('Addit')
    else W.WriteString('');
    W.WriteInteger(100 * i * Ord(i <= 2));
    W.WriteInteger(-50 * Ord(i <= 2));
    W.WriteInteger(Ord(i = 2) * 2);
    W.WriteInteger(-1 * Ord(i = 1));
    W.WriteInteger(Ord(i = 1) * 2);
  end;
  W.WriteBoolean(n = 2);                  { LockDepth }
  W.WriteBoolean(True);                   { LockWidth }
  W.WriteFloat(45000.5);                  { DateMarkCreated }
  W.WriteFloat(45001.25);                 { DateMarkLastEdited }
  W.WriteInteger(0);
  W.WriteInteger(650);
  W.WriteInteger(0);
  W.WriteInteger(400);
  W.WriteInteger(700);
  W.WriteFloat(0.375);
  W.WriteFloat(4.0625);
  W.WriteFloat(12.25);
  W.WriteFloat(30);
  W.WriteFloat(18);
  W.WriteFloat(55.5);
  W.WriteFloat(8.25);
  W.WriteFloat(95.125);
  W.WriteFloat(90.25);
  W.WriteFloat(95.125);
end;

procedure WriteSlab(W: TWriter; Version, n: Integer);
begin
  W.WriteString('S' + IntToStr(n));
  W.WriteInteger(2400); W.WriteInteger(25 + 7 * (n - 1)); W.WriteInteger(500);
  W.WriteInteger(250); W.WriteInteger(500);
  W.WriteFloat(1.5); W.WriteFloat(3); W.WriteFloat(0.7); W.WriteFloat(0.4); W.WriteFloat(2);
  W.WriteInteger(120 + 30 * n); W.WriteInteger(3200); W.WriteInteger(n); W.WriteInteger(1678);
  W.WriteFloat(0.75 + 0.25 * (n - 1));
  W.WriteInteger(12); W.WriteInteger(200); W.WriteInteger(25); W.WriteInteger(50); W.WriteInteger(100);
  W.WriteString('Slab ' + IntToStr(n) + ' over the garage');
  W.WriteString('Slab note ' + #$E9);
  if Version >= 2 then
  begin
    W.WriteFloat(44000.5 + n);
    W.WriteFloat(44100.75 + n);
  end;
  if Version >= 3 then
  begin
    W.WriteInteger(n + 1);
    W.WriteInteger(n + 1);
  end;
end;

procedure WriteFootingFile(const Name: String; Version: Integer);
var
  S: TFileStream;
  W: TWriter;
  n: Integer;
begin
  S := TFileStream.Create(Name, fmCreate);
  W := TWriter.Create(S, 1024);
  W.WriteInteger(Version);
  W.WriteInteger(2);
  for n := 1 to 2 do
    WriteFooting(W, Version, n);
  W.Free;
  S.Free;
end;

procedure WriteSlabFile(const Name: String; Version: Integer);
var
  S: TFileStream;
  W: TWriter;
  n: Integer;
begin
  S := TFileStream.Create(Name, fmCreate);
  W := TWriter.Create(S, 1024);
  W.WriteInteger(Version);
  W.WriteInteger(2);
  for n := 1 to 2 do
    WriteSlab(W, Version, n);
  W.Free;
  S.Free;
end;

var
  Folder: String;
begin
  Folder := IncludeTrailingPathDelimiter(ParamStr(1));
  WriteFootingFile(Folder + 'FOOT2.FOT', 2);
  WriteFootingFile(Folder + 'FOOT3.FOT', 3);
  WriteSlabFile(Folder + 'SLAB1.BDX', 1);
  WriteSlabFile(Folder + 'SLAB2.BDX', 2);
  WriteSlabFile(Folder + 'SLAB3.BDX', 3);
end.
