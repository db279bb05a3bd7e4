{ Writes and reads a tie-down connection catalogue with the value-stream
  writer and reader of the Free Pascal class library, independently of the
  suite's own stream classes.

    TiedownsDta write FILE   writes the catalogue below
    TiedownsDta read FILE    prints every value of FILE, one per line

  The catalogue: version 1, then for each of the eleven locations the
  number of connections and each connection as name, notes, picture and
  code, the number of capacity rows and each row as its fixing text and
  six extended floats. }
program TiedownsDta;

{$mode objfpc}{$H+}

uses
  Classes, SysUtils;

procedure WriteRow(W: TWriter; const Fixing: string; const V: array of Extended);
var
  I: Integer;
begin
  W.WriteString(Fixing);
  for I := 0 to 5 do
    W.WriteFloat(V[I]);
end;

procedure WriteCatalogue(const FileName: string);
var
  Stream: TFileStream;
  W: TWriter;
  L: Integer;
begin
  Stream := TFileStream.Create(FileName, fmCreate);
  try
    W := TWriter.Create(Stream, 1024);
    try
      W.WriteInteger(1);
      for L := 0 to 10 do
        case L of
          0:
            begin
              W.WriteInteger(2);
              W.WriteString('Batten screw');
              W.WriteString('Type 17 screw');
              W.WriteString('batten.bmp');
              W.WriteString('B10');
              W.WriteInteger(1);
              WriteRow(W, '1/No.14 screw', [1.5, 1.25, 1.0, 1.75, 1.5, 1.125]);
              W.WriteString('Batten nail');
              W.WriteString('');
              W.WriteString('');
              W.WriteString('B2');
              W.WriteInteger(0);
            end;
          9:
            begin
              W.WriteInteger(1);
              W.WriteString('Joist strap');
              W.WriteString('Wrap over joist');
              W.WriteString('strap.bmp');
              W.WriteString('J7');
              W.WriteInteger(3);
              WriteRow(W, '4/2.8 nails each end', [3.5, 2.75, 2.0, 4.25, 3.5, 2.5]);
              WriteRow(W, '6/2.8 nails each end', [5.25, 4.125, 3.0, 6.375, 5.25, 3.75]);
              WriteRow(W, 'Manufacturer''s rating', [-1, -1, -1, -1, -1, -1]);
            end;
        else
          W.WriteInteger(0);
        end;
    finally
      W.Free;
    end;
  finally
    Stream.Free;
  end;
end;

procedure ReadCatalogue(const FileName: string);
var
  Stream: TFileStream;
  R: TReader;
  L, N, I, M, J, K: Integer;
begin
  Stream := TFileStream.Create(FileName, fmOpenRead or fmShareDenyWrite);
  try
    R := TReader.Create(Stream, 1024);
    try
      WriteLn('version ', R.ReadInteger);
      for L := 0 to 10 do
      begin
        N := R.ReadInteger;
        WriteLn('location ', L, ' ', N);
        for I := 1 to N do
        begin
          WriteLn('name ', R.ReadString);
          WriteLn('notes ', R.ReadString);
          WriteLn('picture ', R.ReadString);
          WriteLn('code ', R.ReadString);
          M := R.ReadInteger;
          WriteLn('rows ', M);
          for J := 1 to M do
          begin
            WriteLn('fixing ', R.ReadString);
            for K := 0 to 5 do
              WriteLn('value ', FormatFloat('0.0###', R.ReadFloat));
          end;
        end;
      end;
    finally
      R.Free;
    end;
  finally
    Stream.Free;
  end;
end;

begin
  if ParamStr(1) = 'write' then
    WriteCatalogue(ParamStr(2))
  else
    ReadCatalogue(ParamStr(2));
end.
