// The registry calls of a port scan without the scan: the same calls Enumerate makes, in the
// same order and with the same arguments, building no list and no entries.
#pragma once

struct ScanCalls {
    int open = 0;
    int enumerate = 0;
    int query = 0;
    int close = 0;
    int Total() const { return open + enumerate + query + close; }
};

// The ports a scan would list, and the calls made.
struct BareScanResult {
    int ports = 0;
    ScanCalls calls;
};

// As a C++ program makes those calls: each path it opens in a string, each value read into a
// vector of the size the registry reports and taken as a string up to its first null. The
// reference Enumerate is set against.
BareScanResult BareScan();

// The calls alone: names, paths and values in buffers on the stack, nothing else done.
BareScanResult CallsAlone();
