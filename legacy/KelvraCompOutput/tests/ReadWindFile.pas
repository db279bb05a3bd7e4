{ Reads a wind job file of the current layout whose marks are all of the
  1989 edition with the value-stream reader of the Free Pascal class
  library, and prints every value on a line of its own: texts as they are,
  reals with six decimals, Booleans as T or F. The last line is END when
  the file held nothing more. }
program ReadWindFile;

{$mode objfpc}{$H+}

uses
  Classes, SysUtils;

var
  Stream: TFileStream;
  R: TReader;

procedure S;
begin
  WriteLn(R.ReadString);
end;

procedure F;
begin
  WriteLn(Format('%.6f', [R.ReadFloat]));
end;

procedure B;
begin
  if R.ReadBoolean then WriteLn('T') else WriteLn('F');
end;

procedure I;
begin
  WriteLn(R.ReadInteger);
end;

var
  Version, Count, m, k: Integer;
begin
  Stream := TFileStream.Create(ParamStr(1), fmOpenRead or fmShareDenyWrite);
  R := TReader.Create(Stream, 1024);
  Version := R.ReadInteger;
  Count := R.ReadInteger;
  WriteLn(Version);
  WriteLn(Count);
  for m := 1 to Count do
  begin
    S; S; S;
    F; F;
    if R.ReadBoolean then
    begin
      WriteLn('a 2002 mark');
      Halt(2);
    end;
    WriteLn('F');
    F; F; F;
    F; F; F; F;
    S; B; F;
    I; I; I; I; B; B; F;
    for k := 1 to 5 do begin F; B; end;
    I; I; F; F; F; I;
    B; B; B; B; B; B;
    I; I; I; I; I;
    for k := 1 to 24 do I;
    I;
    for k := 1 to 24 do F;
    F; I; I; I; B;
  end;
  { freeing the reader puts the stream back where reading stopped }
  R.Free;
  if Stream.Position = Stream.Size then WriteLn('END') else WriteLn('MORE');
  Stream.Free;
end.
