#!/usr/bin/python3
"""Acceptance run of an EC unit commissioned with no fans.

The bench of tst_pymodbusmotormanagement.py (a unit folder of an EC unit, pymodbus as the I/O
controller on a socat pseudo-terminal pair, pymodbus as the building-management system on
127.0.0.1). The unit is commissioned over Modbus TCP with motor management on and a fan count of
0: the alarm of all fans (discrete input 258, AllFansAlarmActive) reads 0. A fan count of 1, whose
fan never answers, raises it; the count back at 0 clears it again.

Usage: tst_pymodbusnofans.py PROGRAM DEFAULT_FOLDER
Exits with 77 (skipped) without pymodbus or socat, or while another program holds the port.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tst_pymodbusholding as controller  # noqa: E402
import tst_pymodbusmotormanagement as bench  # noqa: E402

UNIT = controller.UNIT
ALL_FANS_ALARM = 258


def no_fan_no_alarm(client, root, failures):
    bench.wait_for(client, {('discrete', bench.MOTOR_MANAGEMENT_AVAIL): 1}, 10, failures)
    for address, value in ((bench.MODBUS_TCP_PORT, controller.PORT), (bench.FAN_COUNT, 0)):
        bench.write(failures, 'register %d' % address, client.write_register(address, value, slave=UNIT))
    bench.write(failures, 'Modbus TCP on', client.write_coil(bench.MODBUS_TCP_ON, True, slave=UNIT))
    bench.write(failures, 'motor management on', client.write_coil(bench.MOTOR_MANAGEMENT_ON, True, slave=UNIT))
    bench.commission(client, failures)
    if failures:
        return
    bench.wait_for(client, {('discrete', ALL_FANS_ALARM): 0}, 10, failures)
    bench.write(failures, 'one fan', client.write_register(bench.FAN_COUNT, 1, slave=UNIT))
    bench.wait_for(client, {('discrete', ALL_FANS_ALARM): 1}, 60, failures)
    bench.write(failures, 'no fan', client.write_register(bench.FAN_COUNT, 0, slave=UNIT))
    bench.wait_for(client, {('discrete', ALL_FANS_ALARM): 0}, 10, failures)
    if not failures:
        print('no fan, no alarm of all fans; one silent fan raised it')


if __name__ == '__main__':
    bench.run_script(__doc__, lambda program, defaults: controller.main(program, defaults, no_fan_no_alarm,
                                                                        bench.prepare_bench))
