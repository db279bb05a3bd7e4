{ Reads an ancillary member file (".ANC") or a line set-up file
  ("LineData.sys") with the value-stream reader of the Free Pascal class
  library and prints every value on a line of its own: texts as they are,
  Booleans as T or F, integers in decimal. The last line is END when the
  file held nothing more.
    ReadEightBitStreams ANC|LINE file }
program ReadEightBitStreams;

{$mode objfpc}{$H+}

uses
  Classes, SysUtils;

var
  Stream: TFileStream;
  R: TReader;

procedure S; begin WriteLn(R.ReadString); end;
procedure B; begin if R.ReadBoolean then WriteLn('T') else WriteLn('F'); end;
procedure I; begin WriteLn(R.ReadInteger); end;

procedure Ancillary; begin S; S; S; S; I; end;

procedure LineSetup;
var
  k: Integer;
begin
  S;
  for k := 1 to 12 do I;
  B;
end;

var
  Count, m: Integer;
begin
  Stream := TFileStream.Create(ParamStr(2), fmOpenRead or fmShareDenyWrite);
  R := TReader.Create(Stream, 1024);
  WriteLn(R.ReadInteger);
  Count := R.ReadInteger;
  WriteLn(Count);
  for m := 1 to Count do
    if ParamStr(1) = 'ANC' then Ancillary else LineSetup;
  if Stream.Position = Stream.Size then WriteLn('END');
  R.Free;
  Stream.Free;
end.
