{ Lists the short cut notes of a notes file ("Shortcutnotes.dta") as Free
  Pascal's TIniFile reads them: one line per note, name "=" text.

    NotesIniRead <file> }
program NotesIniRead;

{$mode objfpc}{$H+}

uses
  Classes, SysUtils, IniFiles;

var
  Ini: TIniFile;
  Names: TStringList;
  I: Integer;
begin
  if ParamCount <> 1 then
  begin
    WriteLn(StdErr, 'usage: NotesIniRead <file>');
    Halt(2);
  end;
  Ini := TIniFile.Create(ParamStr(1));
  Names := TStringList.Create;
  try
    Ini.ReadSection('NAMES', Names);
    for I := 0 to Names.Count - 1 do
      WriteLn(Names[I], '=', Ini.ReadString(Names[I], 'note', ''));
  finally
    Names.Free;
    Ini.Free;
  end;
end.
