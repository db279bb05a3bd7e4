{ Writes free-standing wall job files of every value-stream layout with the
  value-stream writer of the Free Pascal class library, into the folder
  given as the first argument:
    WALL1.RAM  version 1, two walls (no wall type, picture or dates);
    WALL2.RAM  version 2, two walls with wall type and picture name;
    WALL3.RAM  version 3, two walls with their dates;
    WALL9.RAM  version 9, one wall of the version 3 layout. }
program WriteWallFixtures;

{$mode objfpc}{$H+}

uses
  Classes, SysUtils;

procedure WriteWall(W: TWriter; Version, n: Integer);
begin
  if n = 1 then W.WriteString('W1') else W.WriteString('W2');
  W.WriteString('Garden wall ' + IntToStr(n));
  W.WriteString('Note ' + #$B0 + ' ' + IntToStr(n));
  W.WriteFloat(20);                 { RammedEarthWeight }
  W.WriteFloat(5 * (n - 1));        { SurchargeUniformLoad }
  W.WriteFloat(1.2);                { AppliedWindPressure }
  W.WriteInteger(300);              { WallThickness }
  W.WriteInteger(2400);             { WallHeight }
  W.WriteInteger(0);                { TensionCrackDepth }
  W.WriteInteger(100);              { Increment }
  W.WriteInteger(300 * (n - 1));    { SurchargeWallHeight }
  if Version >= 2 then
  begin
    W.WriteInteger(n + 1);          { WallType }
    W.WriteString('wall' + IntToStr(n) + '.bmp');
  end;
  if Version >= 3 then
  begin
    W.WriteDate(45000.5);
    W.WriteDate(45001.25);
  end;
end;

procedure WriteFile(const Name: string; Version, Layout, Count: Integer);
var
  S: TFileStream;
  W: TWriter;
  i: Integer;
begin
  S := TFileStream.Create(Name, fmCreate);
  W := TWriter.Create(S, 1024);
  W.WriteInteger(Version);
  W.WriteInteger(Count);
  for i := 1 to Count do
    WriteWall(W, Layout, i);
  W.Free;
  S.Free;
end;

var
  Folder: string;
begin
  Folder := IncludeTrailingPathDelimiter(ParamStr(1));
  WriteFile(Folder + 'WALL1.RAM', 1, 1, 2);
  WriteFile(Folder + 'WALL2.RAM', 2, 2, 2);
  WriteFile(Folder + 'WALL3.RAM', 3, 3, 2);
  WriteFile(Folder + 'WALL9.RAM', 9, 3, 1);
end.
