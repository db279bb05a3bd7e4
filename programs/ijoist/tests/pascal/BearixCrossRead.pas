{ Reads and writes the details program's group files and job selections
  (".WPZ") with Free Pascal's own TReader and TWriter, as an independent
  implementation of the value stream.

    BearixCrossRead group <file>        prints the hot spots, one a line
    BearixCrossRead wpz <file>          prints the selections, one a line
    BearixCrossRead writegroup <file>   writes the fixed sample group
    BearixCrossRead writewpz <file>     writes the fixed sample selection }
program BearixCrossRead;

{$mode objfpc}{$H+}

uses
  Classes, SysUtils;

procedure ReadGroup(const FileName: string);
var
  S: TFileStream;
  R: TReader;
  I, N: Integer;
begin
  S := TFileStream.Create(FileName, fmOpenRead);
  R := TReader.Create(S, 1024);
  R.ReadInteger;
  N := R.ReadInteger;
  WriteLn('count ', N);
  for I := 1 to N do
  begin
    Write(R.ReadInteger, ' ', R.ReadInteger, ' ', R.ReadInteger, ' ', R.ReadInteger, ' ');
    Write(SmallInt(R.ReadInteger), ' ', SmallInt(R.ReadInteger), ' ');
    Write(SmallInt(R.ReadInteger), ' ', SmallInt(R.ReadInteger), ' ');
    Write(R.ReadString, '|');
    Write(R.ReadString, '|');
    WriteLn(R.ReadString);
  end;
  R.Free;
  S.Free;
end;

procedure ReadWpz(const FileName: string);
var
  S: TFileStream;
  R: TReader;
  I, N: Integer;
begin
  S := TFileStream.Create(FileName, fmOpenRead);
  R := TReader.Create(S, 1024);
  R.ReadInteger;
  N := R.ReadInteger;
  WriteLn('count ', N);
  for I := 1 to N do
  begin
    Write(R.ReadString, '|');
    Write(R.ReadString, '|');
    Write(Ord(R.ReadBoolean), Ord(R.ReadBoolean), Ord(R.ReadBoolean));
    WriteLn(Ord(R.ReadBoolean));
  end;
  R.Free;
  S.Free;
end;

procedure WriteGroup(const FileName: string);
var
  S: TFileStream;
  W: TWriter;
begin
  S := TFileStream.Create(FileName, fmCreate);
  W := TWriter.Create(S, 1024);
  W.WriteInteger(1);
  W.WriteInteger(2);
  W.WriteInteger(10); W.WriteInteger(20); W.WriteInteger(110); W.WriteInteger(90);
  W.WriteInteger(524); W.WriteInteger(692); W.WriteInteger(1); W.WriteInteger(12);
  W.WriteString('Rim board end'); W.WriteString('F12.DXF'); W.WriteString('');
  W.WriteInteger(200); W.WriteInteger(20); W.WriteInteger(300); W.WriteInteger(90);
  { a depth written past 16 bits is narrowed by the reader }
  W.WriteInteger(70000); W.WriteInteger(692); W.WriteInteger(2); W.WriteInteger(-3);
  W.WriteString('Joist hanger'); W.WriteString('F13.png'); W.WriteString('note');
  W.Free;
  S.Free;
end;

procedure WriteWpz(const FileName: string);
var
  S: TFileStream;
  W: TWriter;
begin
  S := TFileStream.Create(FileName, fmCreate);
  W := TWriter.Create(S, 1024);
  W.WriteInteger(1);
  W.WriteInteger(2);
  { Roof_, Ivarta, Floor, Special }
  W.WriteString('R3.DXF'); W.WriteString('over the wall');
  W.WriteBoolean(False); W.WriteBoolean(True); W.WriteBoolean(False); W.WriteBoolean(False);
  W.WriteString('F12.DXF'); W.WriteString('');
  W.WriteBoolean(False); W.WriteBoolean(False); W.WriteBoolean(True); W.WriteBoolean(True);
  W.Free;
  S.Free;
end;

begin
  if ParamStr(1) = 'group' then ReadGroup(ParamStr(2))
  else if ParamStr(1) = 'wpz' then ReadWpz(ParamStr(2))
  else if ParamStr(1) = 'writegroup' then WriteGroup(ParamStr(2))
  else if ParamStr(1) = 'writewpz' then WriteWpz(ParamStr(2))
  else Halt(2);
end.
