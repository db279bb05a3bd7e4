{ Lists one section of an ini file as Free Pascal's TIniFile reads it:
  each key of the section, "=", its value as ReadString gives it.

    ProfileIniRead <file> <section> }
program ProfileIniRead;

{$mode objfpc}{$H+}

uses
  Classes, SysUtils, IniFiles;

var
  Ini: TIniFile;
  Keys: TStringList;
  I: Integer;
begin
  if ParamCount <> 2 then
  begin
    WriteLn(StdErr, 'usage: ProfileIniRead <file> <section>');
    Halt(2);
  end;
  Ini := TIniFile.Create(ParamStr(1));
  Keys := TStringList.Create;
  try
    Ini.ReadSection(ParamStr(2), Keys);
    for I := 0 to Keys.Count - 1 do
      WriteLn(Keys[I], '=', Ini.ReadString(ParamStr(2), Keys[I], ''));
  finally
    Keys.Free;
    Ini.Free;
  end;
end.
