#!/usr/bin/python3
"""Acceptance run of the wetted-pad control through the running controller.

Starts the real program on a rail board (device type 2) of the system variant Vosk1 (2), which
makes the wetted pads available, as tst_pymodbuspadservice.py does. With the pads off, pymodbus
sets the pads' manual mode (coil 294) and a bus surge request (coil 308); both read back. Switching
the pads on (coil 1) builds the pad control: a developer run has no ambient sensor, which counts as
frost, so the frost guard switches manual mode off, and the surge state written false at start
serves the stored surge request.

Usage: tst_pymodbuspadcore.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or while another program holds the port.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tst_pymodbusholding as controller  # noqa: E402
import tst_pymodbuspadservice as padservice  # noqa: E402

HYDRO_PAD_ON = 1
PAD_MANUAL_MODE_ON = 294
PAD_BUS_EXT_SURGE = 308


def run_cases(client, root, failures):
    def coil(address):
        return padservice.coil(client, address, failures)

    # The variant switches the pads on at commissioning: off first, which deletes the pad control.
    padservice.write_coil(client, HYDRO_PAD_ON, False, failures)
    controller.check(coil(HYDRO_PAD_ON) == 0, 'the pads do not switch off', failures)
    for address in (PAD_MANUAL_MODE_ON, PAD_BUS_EXT_SURGE):
        padservice.write_coil(client, address, True, failures)
        controller.check(coil(address) == 1, 'coil %d does not keep 1 while the pads are off' % address, failures)

    padservice.write_coil(client, HYDRO_PAD_ON, True, failures)
    controller.check(padservice.wait_for(lambda: coil(PAD_MANUAL_MODE_ON) == 0, 1.5),
                     'the frost guard did not switch the manual mode off', failures)
    controller.check(padservice.wait_for(lambda: coil(PAD_BUS_EXT_SURGE) == 0, 1.5),
                     'the stored surge request was not served', failures)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        print(__doc__)
        sys.exit(2)
    sys.exit(controller.main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), run_cases))
