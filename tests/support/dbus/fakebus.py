"""The frame of the D-Bus fakes that tests run on a private bus.

A fake connects to the bus whose address is its first argument, owns its service name, records
every call made on its objects (path, interface, member, the arguments and their D-Bus types) and
offers the interface tavo.test.Control at "/" to read the records, to make the next call of a member
fail or go unanswered, and to emit signals. Records are read as JSON by the tests.
"""

import json
import sys

import dbus
import dbus.lowlevel
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

CONTROL = 'tavo.test.Control'

_SCALARS = [
    (dbus.Boolean, 'b'), (dbus.Byte, 'y'), (dbus.Int16, 'n'), (dbus.UInt16, 'q'),
    (dbus.Int32, 'i'), (dbus.UInt32, 'u'), (dbus.Int64, 'x'), (dbus.UInt64, 't'),
    (dbus.Double, 'd'), (dbus.ObjectPath, 'o'), (dbus.Signature, 'g'), (dbus.String, 's'),
]


def types(value):
    """The D-Bus type of a received value: a signature, a dictionary's entries by key, a list."""
    for cls, code in _SCALARS:
        if isinstance(value, cls):
            return code
    if isinstance(value, dbus.Dictionary):
        return {str(k): types(v) for k, v in value.items()}
    if isinstance(value, dbus.Array):
        return 'a' + (value.signature or '')
    if isinstance(value, (dbus.Struct, tuple, list)):
        return [types(v) for v in value]
    return type(value).__name__


def plain(value):
    """The value as JSON data."""
    if isinstance(value, dbus.Boolean):
        return bool(value)
    if isinstance(value, (dbus.Byte, dbus.Int16, dbus.UInt16, dbus.Int32, dbus.UInt32, dbus.Int64, dbus.UInt64)):
        return int(value)
    if isinstance(value, dbus.Double):
        return float(value)
    if isinstance(value, (dbus.String, dbus.ObjectPath, dbus.Signature, str)):
        return str(value)
    if isinstance(value, dict):
        return {str(k): plain(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [plain(v) for v in value]
    return value


class Fake:
    """The bus connection, the records and the failures to inject."""

    def __init__(self, name):
        dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
        self.bus = dbus.bus.BusConnection(sys.argv[1])
        self.calls = []
        self.failing = set()
        self.silent = set()
        # The replies of the calls left unanswered, held so that none is ever sent.
        self.unanswered = []
        self.name = name

    def record(self, path, interface, member, *args):
        self.calls.append({'path': str(path), 'interface': interface, 'member': member,
                           'args': plain(list(args)), 'types': types(list(args))})
        if member in self.failing:
            self.failing.discard(member)
            raise dbus.exceptions.DBusException('injected failure of ' + member,
                                                name='tavo.test.Error.Injected')

    def answer(self, reply, path, interface, member, *args):
        """Records a call of a method with async_callbacks and answers it through reply, unless the
        test asked that this call go unanswered."""
        self.record(path, interface, member, *args)
        if member in self.silent:
            self.silent.discard(member)
            self.unanswered.append(reply)
        else:
            reply()

    def emit(self, path, interface, member, signature, *args):
        message = dbus.lowlevel.SignalMessage(path, interface, member)
        message.append(*args, signature=signature)
        self.bus.send_message(message)

    def run(self):
        # Owned last, so that a test that sees the name finds every object in place.
        self.bus_name = dbus.service.BusName(self.name, self.bus)
        GLib.MainLoop().run()


class ControlBase(dbus.service.Object):
    """The control interface every fake shares."""

    def __init__(self, fake, path='/'):
        super().__init__(fake.bus, path)
        self.fake = fake

    @dbus.service.method(CONTROL, out_signature='s')
    def Calls(self):
        return json.dumps(self.fake.calls)

    @dbus.service.method(CONTROL)
    def ClearCalls(self):
        self.fake.calls.clear()

    @dbus.service.method(CONTROL, in_signature='s')
    def FailNext(self, member):
        self.fake.failing.add(str(member))

    @dbus.service.method(CONTROL, in_signature='s')
    def LeaveNextUnanswered(self, member):
        self.fake.silent.add(str(member))

    @dbus.service.method(CONTROL, in_signature='a{sv}', out_signature='a{sv}')
    def Echo(self, properties):
        return properties
