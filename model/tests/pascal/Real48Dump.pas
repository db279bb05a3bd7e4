{ Prints each 6-byte real of a file, one a line, as the Pascal type reads it. }
program Real48Dump;
{$mode objfpc}
uses SysUtils;
var
  F: file of Real48;
  R: Real48;
begin
  AssignFile(F, ParamStr(1));
  Reset(F);
  while not Eof(F) do
  begin
    Read(F, R);
    WriteLn(FloatToStrF(Double(R), ffGeneral, 15, 0));
  end;
  CloseFile(F);
end.
