{ Reads and writes picture panel layouts (".PCT") with Free Pascal's own
  TReader and TWriter, so that the suite's reader and writer can be checked
  against an independent implementation of the value stream.

    PctCrossRead read <file>             prints the layout, one value a line
    PctCrossRead write <file> <version>  writes the fixed sample layout }
program PctCrossRead;

{$mode objfpc}{$H+}

uses
  Classes, SysUtils;

const
  Header = 'KELVRA Systems ImageInput File';

procedure WriteFontTo(W: TWriter; Charset, Colour, Pitch: Integer; const Name: string; Style: Byte; Size: Integer);
begin
  W.WriteInteger(Charset);
  W.WriteInteger(Colour);
  W.WriteInteger(Pitch);
  W.WriteString(Name);
  W.Write(Style, 1);
  W.WriteInteger(Size);
end;

procedure WriteItem(W: TWriter; Version, X, Y, Wd, Ht: Integer; IsCaption: Boolean;
  const V, H, VarName, Caption, Units, Hint: string; FontHeight: Extended; Style: Byte;
  MinValue, MaxValue: Integer; MaxCheck: Boolean; const Equation: string);
begin
  W.WriteInteger(X);
  W.WriteInteger(Y);
  W.WriteInteger(Wd);
  W.WriteInteger(Ht);
  W.WriteBoolean(IsCaption);
  W.WriteString(V);
  W.WriteString(H);
  W.WriteString(VarName);
  W.WriteString(Caption);
  W.WriteString(Units);
  W.WriteString(Hint);
  W.WriteFloat(FontHeight);
  WriteFontTo(W, 1, 255, 0, 'Arial', Style, 10);
  W.WriteInteger(MinValue);
  W.WriteInteger(MaxValue);
  if Version >= 2 then
  begin
    W.WriteBoolean(MaxCheck);
    W.WriteString(Equation);
  end;
end;

procedure WriteSample(const FileName: string; Version: Integer);
var
  S: TFileStream;
  W: TWriter;
begin
  S := TFileStream.Create(FileName, fmCreate);
  try
    W := TWriter.Create(S, 1024);
    try
      W.WriteString(Header);
      W.WriteInteger(Version);
      W.WriteString('C:\Models\Pictures\BEAM1.BMP');
      W.WriteInteger(400);
      W.WriteInteger(300);
      W.WriteInteger(96);
      W.WriteInteger(3);
      WriteItem(W, Version, 120, 80, 60, 21, False, 'CENTER', 'LEFT', 'SPN1', '', 'mm', 'Span 1',
        -11.5, 1, 0, 12000, False, '');
      WriteItem(W, Version, 200, 40, 0, 0, True, 'top', 'right', '', 'Beam~ Span', '', '',
        -13.0, 3, 0, 0, False, '');
      WriteItem(W, Version, 300, 250, 50, 21, False, 'BOTTOM', 'CENTER', 'SPC', '', 'mm', '',
        -11.0, 0, 300, 600, True, 'SPN1/2');
    finally
      W.Free;
    end;
  finally
    S.Free;
  end;
end;

procedure DumpLayout(const FileName: string);
var
  S: TFileStream;
  R: TReader;
  Version, Count, I: Integer;
  Style: Byte;
begin
  S := TFileStream.Create(FileName, fmOpenRead or fmShareDenyWrite);
  try
    R := TReader.Create(S, 1024);
    try
      WriteLn('header=', R.ReadString);
      Version := R.ReadInteger;
      WriteLn('version=', Version);
      WriteLn('picture=', R.ReadString);
      WriteLn('baseWidth=', R.ReadInteger);
      WriteLn('baseHeight=', R.ReadInteger);
      WriteLn('baseDPI=', R.ReadInteger);
      Count := R.ReadInteger;
      WriteLn('count=', Count);
      for I := 1 to Count do
      begin
        WriteLn('item=', I);
        WriteLn('alignPointX=', R.ReadInteger);
        WriteLn('alignPointY=', R.ReadInteger);
        WriteLn('width=', R.ReadInteger);
        WriteLn('height=', R.ReadInteger);
        WriteLn('isCaption=', R.ReadBoolean);
        WriteLn('alignVert1=', R.ReadString);
        WriteLn('alignHoriz=', R.ReadString);
        WriteLn('varName=', R.ReadString);
        WriteLn('caption=', R.ReadString);
        WriteLn('units=', R.ReadString);
        WriteLn('hint=', R.ReadString);
        WriteLn('baseFontHeight=', FormatFloat('0.000', R.ReadFloat));
        WriteLn('charset=', R.ReadInteger);
        WriteLn('colour=', R.ReadInteger);
        WriteLn('pitch=', R.ReadInteger);
        WriteLn('fontName=', R.ReadString);
        R.Read(Style, 1);
        WriteLn('style=', Style);
        WriteLn('size=', R.ReadInteger);
        WriteLn('MinValue=', R.ReadInteger);
        WriteLn('MaxValue=', R.ReadInteger);
        if Version >= 2 then
        begin
          WriteLn('maxCheck=', R.ReadBoolean);
          WriteLn('maxEquation=', R.ReadString);
        end;
      end;
      WriteLn('end');
    finally
      R.Free;
    end;
  finally
    S.Free;
  end;
end;

begin
  DefaultFormatSettings.DecimalSeparator := '.';
  if (ParamCount = 2) and (ParamStr(1) = 'read') then
    DumpLayout(ParamStr(2))
  else if (ParamCount = 3) and (ParamStr(1) = 'write') then
    WriteSample(ParamStr(2), StrToInt(ParamStr(3)))
  else
  begin
    WriteLn(StdErr, 'usage: PctCrossRead read <file> | write <file> <version>');
    Halt(2);
  end;
end.
