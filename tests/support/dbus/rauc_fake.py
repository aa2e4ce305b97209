#!/usr/bin/python3
"""A stand-in for the RAUC update service ("de.pengutronix.rauc") on a private bus.

The installer lives at "/": GetSlotStatus answers the slot status the test set (at once, after a
delay, or never); the control interface emits PropertiesChanged and Completed.
Usage: rauc_fake.py <bus address>
"""

import dbus
import dbus.service
from gi.repository import GLib

from fakebus import CONTROL, ControlBase, Fake

INSTALLER = 'de.pengutronix.rauc.Installer'
PROPERTIES = 'org.freedesktop.DBus.Properties'


class Root(ControlBase):
    def __init__(self, fake):
        super().__init__(fake)
        self.slot_status = dbus.Array([
            ('rootfs.0', {'state': 'inactive', 'bootname': 'A'}),
            ('rootfs.1', {'state': 'booted', 'bootname': 'B'}),
        ], signature='(sa{sv})')
        self.delay_ms = 0
        self.silent = False

    @dbus.service.method(INSTALLER, out_signature='a(sa{sv})', async_callbacks=('reply', 'error'))
    def GetSlotStatus(self, reply, error):
        try:
            self.fake.record('/', INSTALLER, 'GetSlotStatus')
        except dbus.exceptions.DBusException as failure:
            error(failure)
            return
        if self.silent:
            return
        if self.delay_ms:
            GLib.timeout_add(self.delay_ms, lambda: reply(self.slot_status) and False)
        else:
            reply(self.slot_status)

    @dbus.service.method(CONTROL, in_signature='a(sa{sv})')
    def SetSlotStatus(self, slot_status):
        self.slot_status = slot_status

    @dbus.service.method(CONTROL, in_signature='ib')
    def SetAnswer(self, delay_ms, silent):
        self.delay_ms = int(delay_ms)
        self.silent = bool(silent)

    @dbus.service.method(CONTROL, in_signature='sa{sv}')
    def EmitPropertiesChanged(self, interface, changed):
        self.fake.emit('/', PROPERTIES, 'PropertiesChanged', 'sa{sv}as', interface, changed, dbus.Array([], signature='s'))

    @dbus.service.method(CONTROL, in_signature='i')
    def EmitCompleted(self, result):
        self.fake.emit('/', INSTALLER, 'Completed', 'i', result)


if __name__ == '__main__':
    fake = Fake('de.pengutronix.rauc')
    Root(fake)
    fake.run()
