#!/usr/bin/env python3
"""Writes the registry export of a device with many serial ports, for the load cases.

  many-ports-registry.py INSTANCES BLUETOOTH SEED > FILE.reg

INSTANCES active driver instances named COM0000: upward, each run by a driver key of its
own whose FriendlyName is "Serial driver 0000" upward, then BLUETOOTH virtual ports whose
Port values go on with the numbers (COM5000 after 5,000 instances). Subkey names are drawn
from SEED, so neither the file's order nor the registry's follows the port numbers: only the
list control can put the rows in order.
"""

import random
import sys


def unique_names(rng, count, make):
    names = set()
    while len(names) < count:
        names.add(make(rng))
    return sorted(names, key=lambda _: rng.random())


def instance_name(rng):
    return "%08X" % rng.getrandbits(32)


def device_address(rng):
    return ":".join("%02X" % rng.getrandbits(8) for _ in range(6))


def main():
    instances, bluetooth, seed = (int(argument) for argument in sys.argv[1:4])
    rng = random.Random(seed)
    out = sys.stdout
    out.write("REGEDIT4\n\n")
    for number, name in enumerate(unique_names(rng, instances, instance_name)):
        out.write("[HKEY_LOCAL_MACHINE\\Drivers\\Active\\%s]\n" % name)
        out.write('"Name"="COM%04d:"\n' % number)
        out.write('"Key"="Drivers\\\\Serial\\\\%s"\n\n' % name)
        out.write("[HKEY_LOCAL_MACHINE\\Drivers\\Serial\\%s]\n" % name)
        out.write('"FriendlyName"="Serial driver %04d"\n\n' % number)
    for number, address in enumerate(unique_names(rng, bluetooth, device_address), instances):
        out.write("[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Bluetooth\\Serial\\Ports\\%s]\n"
                  % address)
        out.write('"Port"="COM%04d"\n\n' % number)


if __name__ == "__main__":
    main()
