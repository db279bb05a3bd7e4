{ Reads a design-mark stream file (".NVNR", version 1) item by item with
  the component-stream reader of Free Pascal and prints one line per item:
  its kind letter and value. The last line is "END" when the file was read
  to its last byte. }
program readnvnr;

{$mode objfpc}{$H+}

uses
  Classes, SysUtils;

const
  { the kinds of the items of one mark, in file order }
  Items = 'SSSS' + 'FFFFFFFFFFFFFFFFFF' + 'FFFFFFFF' + 'S' + 'II' + 'SS' + 'IIII' + 'BB' + 'FF' + 'I' + 'I' +
    'S' + 'B' + '*' + 'BB' + 'IIII' + 'FFFFF' + 'BB' + 'I' + 'SS' + 'F' + 'FFFFFFFFFFFFFFF' + 'B' + 'I' + 'FF' +
    'I' + 'BBBBB' + 'S' + 'I' + 'S' + 'B' + 'F' + 'S' + 'S' + 'BB' + 'SSSSSS' + 'F' + 'BBB' + 'SS' + 'II' +
    'B' + 'I' + 'IIII' + 'S';

var
  Stream: TFileStream;
  Reader: TReader;
  Count, Mark, I, K: Integer;

procedure Item(Kind: Char);
begin
  case Kind of
    'S': WriteLn('S ', Reader.ReadString);
    'I': WriteLn('I ', Reader.ReadInteger);
    'F': WriteLn('F ', FloatToStr(Reader.ReadFloat));
    'B': WriteLn('B ', Reader.ReadBoolean);
  end;
end;

begin
  Stream := TFileStream.Create(ParamStr(1), fmOpenRead);
  Reader := TReader.Create(Stream, 1024);
  WriteLn('I ', Reader.ReadInteger);
  Count := Reader.ReadInteger;
  WriteLn('I ', Count);
  for Mark := 1 to Count do
    for I := 1 to Length(Items) do
      if Items[I] = '*' then
        for K := 1 to 300 do
          Item('F')
      else
        Item(Items[I]);
  { freeing the reader hands its unread buffer back to the stream }
  Reader.Free;
  if Stream.Position = Stream.Size then
    WriteLn('END');
  Stream.Free;
end.
