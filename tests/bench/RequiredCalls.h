// The registry calls the port scan cannot do without on the registry as it is now: what its
// algorithm asks for, one call per step, counted while walking the same keys.
#pragma once

struct RegistryCalls {
    int open = 0;
    int enumerate = 0;
    int query = 0;
    int close = 0;
    int Total() const { return open + enumerate + query + close; }
};

// For each base key: 1 open, and when it opens n + 1 enumerations and 1 close. For each
// subkey: 1 open, and when it opens 1 close. For each value read: 1 size query, and when the
// value is there 1 query of its data. A COM instance reads "Key"; a "Key" that could be read
// costs 1 open of the driver's key, and when it opens a "FriendlyName" read and 1 close.
RegistryCalls RequiredCalls();
