#!/usr/bin/python3
"""A stand-in for connman ("net.connman") on a private bus, for the network configuration's tests.

The manager and the clock live at "/", services at the paths the test gives with SetServices.
Every call is recorded; the control interface sets what the getters answer, lets the clock stay
silent, and emits PropertyChanged and ServicesChanged.
Usage: connman_fake.py <bus address>
"""

import dbus
import dbus.service

from fakebus import CONTROL, ControlBase, Fake

MANAGER = 'net.connman.Manager'
CLOCK = 'net.connman.Clock'
SERVICE = 'net.connman.Service'


class Service(dbus.service.Object):
    def __init__(self, fake, path):
        super().__init__(fake.bus, path)
        self.fake = fake
        self.path = path

    @dbus.service.method(SERVICE, in_signature='sv')
    def SetProperty(self, name, value):
        self.fake.record(self.path, SERVICE, 'SetProperty', name, value)


class Clock(ControlBase):
    """The clock's half of the object at "/"; its GetProperties is found by interface."""

    def __init__(self, fake):
        super().__init__(fake)
        self.clock_properties = dbus.Dictionary({}, signature='sv')
        self.clock_silent = False

    @dbus.service.method(CLOCK, out_signature='a{sv}', async_callbacks=('reply', 'error'))
    def GetProperties(self, reply, error):
        try:
            self.fake.record('/', CLOCK, 'GetProperties')
        except dbus.exceptions.DBusException as failure:
            error(failure)
            return
        if not self.clock_silent:
            reply(self.clock_properties)


class Root(Clock):
    def __init__(self, fake):
        super().__init__(fake)
        self.manager_properties = dbus.Dictionary({'State': 'ready', 'OfflineMode': False}, signature='sv')
        self.services = dbus.Array([], signature='(oa{sv})')
        self.service_objects = {}

    @dbus.service.method(MANAGER, out_signature='a{sv}')
    def GetProperties(self):
        self.fake.record('/', MANAGER, 'GetProperties')
        return self.manager_properties

    @dbus.service.method(MANAGER, out_signature='a(oa{sv})')
    def GetServices(self):
        self.fake.record('/', MANAGER, 'GetServices')
        return self.services

    @dbus.service.method(MANAGER, in_signature='sv')
    def SetProperty(self, name, value):
        self.fake.record('/', MANAGER, 'SetProperty', name, value)

    @dbus.service.method(CONTROL, in_signature='a{sv}')
    def SetManagerProperties(self, properties):
        self.manager_properties = properties

    @dbus.service.method(CONTROL, in_signature='a{sv}')
    def SetClockProperties(self, properties):
        self.clock_properties = properties

    @dbus.service.method(CONTROL, in_signature='b')
    def SetClockSilent(self, silent):
        self.clock_silent = bool(silent)

    @dbus.service.method(CONTROL, in_signature='a(oa{sv})')
    def SetServices(self, services):
        self.services = services
        for path, _ in services:
            if str(path) not in self.service_objects:
                self.service_objects[str(path)] = Service(self.fake, str(path))

    @dbus.service.method(CONTROL, in_signature='sv')
    def EmitManagerPropertyChanged(self, name, value):
        self.fake.emit('/', MANAGER, 'PropertyChanged', 'sv', name, value)

    @dbus.service.method(CONTROL, in_signature='sv')
    def EmitClockPropertyChanged(self, name, value):
        self.fake.emit('/', CLOCK, 'PropertyChanged', 'sv', name, value)

    @dbus.service.method(CONTROL, in_signature='osv')
    def EmitServicePropertyChanged(self, path, name, value):
        self.fake.emit(path, SERVICE, 'PropertyChanged', 'sv', name, value)

    @dbus.service.method(CONTROL, in_signature='a(oa{sv})ao')
    def EmitServicesChanged(self, changed, removed):
        self.fake.emit('/', MANAGER, 'ServicesChanged', 'a(oa{sv})ao', changed, removed)


if __name__ == '__main__':
    fake = Fake('net.connman')
    Root(fake)
    fake.run()
