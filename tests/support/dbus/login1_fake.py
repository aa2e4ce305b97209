#!/usr/bin/python3
"""A stand-in for login1 ("org.freedesktop.login1") on a private bus: records PowerOff and Reboot
and answers them (unless told to fail or not to answer the next one); it does nothing else.
Usage: login1_fake.py <bus address>
"""

import dbus.service

from fakebus import ControlBase, Fake

MANAGER = 'org.freedesktop.login1.Manager'
PATH = '/org/freedesktop/login1'


class Manager(dbus.service.Object):
    def __init__(self, fake):
        super().__init__(fake.bus, PATH)
        self.fake = fake

    @dbus.service.method(MANAGER, in_signature='b', async_callbacks=('reply', 'error'))
    def PowerOff(self, interactive, reply, error):
        self.fake.answer(reply, PATH, MANAGER, 'PowerOff', interactive)

    @dbus.service.method(MANAGER, in_signature='b', async_callbacks=('reply', 'error'))
    def Reboot(self, interactive, reply, error):
        self.fake.answer(reply, PATH, MANAGER, 'Reboot', interactive)


if __name__ == '__main__':
    fake = Fake('org.freedesktop.login1')
    ControlBase(fake)
    Manager(fake)
    fake.run()
