{ Reads a footing (".FOT") or composite slab (".BDX") job file of the
  current layout, version 3, with the value-stream reader of the Free Pascal
  class library and prints every value on a line of its own: texts as they
  are, reals with six decimals, Booleans as T or F, integers in decimal.
  The last line is END when the file held nothing more.
    ReadFootingFiles FOT|BDX file }
program ReadFootingFiles;

{$mode objfpc}{$H+}

uses
  Classes, SysUtils;

var
  Stream: TFileStream;
  R: TReader;

procedure S; begin WriteLn(R.ReadString); end;
procedure F; begin WriteLn(Format('%.6f', [R.ReadFloat])); end;
procedure B; begin if R.ReadBoolean then WriteLn('T') else WriteLn('F'); end;
procedure I; begin WriteLn(R.ReadInteger); end;

procedure Footing;
var
  k: Integer;
begin
  S; S; I; I; I; I; I; I; F; F; F; B; B; F; S; B; S;
  for k := 1 to 20 do begin S; I; end;
  I; I; F; B; B; F; F;
  for k := 1 to 20 do begin S; I; I; I; I; I; end;
  B; B; F; F;
  I; I; I; I; I;
  for k := 1 to 10 do F;
end;

procedure Slab;
begin
  S; I; I; I; I; I; F; F; F; F; F; I; I; I; I; F; I; I; I; I; I; S; S; F; F; I; I;
end;

var
  Version, Count, m: Integer;
begin
  Stream := TFileStream.Create(ParamStr(2), fmOpenRead or fmShareDenyWrite);
  R := TReader.Create(Stream, 1024);
  Version := R.ReadInteger;
  Count := R.ReadInteger;
  WriteLn(Version);
  WriteLn(Count);
  for m := 1 to Count do
    if ParamStr(1) = 'FOT' then Footing else Slab;
  if Stream.Position = Stream.Size then WriteLn('END');
  R.Free;
  Stream.Free;
end.
