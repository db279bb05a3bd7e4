{ Reads the header of a version-32 member file with the value-stream
  reader of the Free Pascal class library and prints it: the format
  version and the member count, separated by a blank. }
program ReadMemberHeader;

{$mode objfpc}

uses
  Classes, SysUtils;

var
  Stream: TFileStream;
  Reader: TReader;
  Version, Count: Integer;
begin
  Stream := TFileStream.Create(ParamStr(1), fmOpenRead or fmShareDenyWrite);
  try
    Reader := TReader.Create(Stream, 1024);
    try
      Version := Reader.ReadInteger;
      Count := Reader.ReadInteger;
      WriteLn(Version, ' ', Count);
    finally
      Reader.Free;
    end;
  finally
    Stream.Free;
  end;
end.
