#pragma once

// The tests' print server's client library: built as libcups.so.2, it stands
// where a print server's client library stands when Qt's print-server plugin
// has loaded it, and keeps, as that library does, the answer to the calling
// thread's last request.
extern "C" {
// The IPP status of the last request this thread made.
int cupsLastError();
// The tests' print server answers a request of this thread.
void SetFakePrintServerAnswer(int status);
}
