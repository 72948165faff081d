'''A BlueZ for the tests: the adapters and devices of dbusmock's bluez5 template, and amps that carry MIDI
over a GATT service.

Standard output tells the test what the phone did to an amp: "linked ADDRESS 1" or "linked ADDRESS 0" when
a link comes up or goes down, and "written ADDRESS RESPONSE HEX" for every write to its characteristics,
where RESPONSE is 1 for a write with response. The test answers with Notify, which the amp sends on in
notifications no longer than its link allows.
'''

import dbus

from dbusmock import mockobject
# The template's own methods, such as AddAdapter and AddDevice, become this one's.
from dbusmock.templates.bluez5 import *  # noqa: F401,F403
from dbusmock.templates import bluez5

BUS_NAME = bluez5.BUS_NAME
MAIN_OBJ = bluez5.MAIN_OBJ
SYSTEM_BUS = bluez5.SYSTEM_BUS
IS_OBJECT_MANAGER = bluez5.IS_OBJECT_MANAGER

MOCK_IFACE = bluez5.BLUEZ_MOCK_IFACE
DEVICE_IFACE = bluez5.DEVICE_IFACE
SERVICE_IFACE = 'org.bluez.GattService1'
CHARACTERISTIC_IFACE = 'org.bluez.GattCharacteristic1'
DESCRIPTOR_IFACE = 'org.bluez.GattDescriptor1'
# BlueZ shows the descriptor through which notifications are switched, and switches them by StartNotify.
CLIENT_CONFIGURATION_UUID = '00002902-0000-1000-8000-00805f9b34fb'

# A link has an MTU of 23 bytes at least, and a notification carries three bytes less.
NOTIFICATION_LENGTH = 20


def load(mock, parameters):
    bluez5.load(mock, parameters)
    tell('ready')


def device_path(adapter, address):
    return f'/org/bluez/{adapter}/dev_{address.replace(":", "_").upper()}'


def tell(*words):
    print(*words, flush=True)


def changed(obj, interface, **properties):
    obj.props[interface].update(properties)
    obj.EmitSignal(dbus.PROPERTIES_IFACE, 'PropertiesChanged', 'sa{sv}as', [interface, properties, []])


def add_object(path, interface, properties, methods=()):
    '''Adds an object that the object manager announces.'''
    manager = mockobject.objects['/']
    manager.AddObject(path, interface, properties, list(methods))
    manager.EmitSignal(bluez5.OBJECT_MANAGER_IFACE, 'InterfacesAdded', 'oa{sa{sv}}',
                       [dbus.ObjectPath(path), {interface: properties}])
    return mockobject.objects[path]


def connect(device):
    if not device.in_range:
        raise dbus.exceptions.DBusException('le-connection-abort-by-local', name='org.bluez.Error.Failed')
    # A device that never answers takes the link, and its services are never found.
    changed(device, DEVICE_IFACE, Connected=dbus.Boolean(True))
    tell('linked', device.address, 1)
    if device.answers:
        changed(device, DEVICE_IFACE, ServicesResolved=dbus.Boolean(True))


def disconnect(device):
    changed(device, DEVICE_IFACE, Connected=dbus.Boolean(False), ServicesResolved=dbus.Boolean(False))
    tell('linked', device.address, 0)


def write(characteristic, value, _options):
    response = int('write' in characteristic.props[CHARACTERISTIC_IFACE]['Flags'])
    tell('written', characteristic.address, response, bytes(value).hex())


def notifying(on):
    return lambda characteristic: changed(characteristic, CHARACTERISTIC_IFACE, Notifying=dbus.Boolean(on))


def add_characteristic(service, handle, uuid, flags, address):
    properties = {
        'UUID': dbus.String(uuid.lower()),
        'Service': dbus.ObjectPath(service.path),
        'Value': dbus.Array([], signature='y'),
        'Notifying': dbus.Boolean(False),
        'Flags': dbus.Array(flags, signature='s'),
    }
    characteristic = add_object(f'{service.path}/char{handle:04x}', CHARACTERISTIC_IFACE, properties, [
        ('WriteValue', 'aya{sv}', '', write),
        ('StartNotify', '', '', notifying(True)),
        ('StopNotify', '', '', notifying(False)),
    ])
    characteristic.address = address
    return characteristic


@dbus.service.method(MOCK_IFACE, in_signature='sssssssb', out_signature='s')
def AddAmp(self, adapter, address, name, service_uuid, notify_uuid, quick_uuid, confirmed_uuid, answers):
    '''A paired device with the amp's MIDI service: one characteristic that notifies, one for writes without
    response and one for writes with response.'''
    path = self.AddDevice(adapter, address, name)
    self.PairDevice(adapter, address, bluez5.MOCK_PHONE_CLASS)
    device = mockobject.objects[path]
    device.address = address
    device.answers = answers
    device.in_range = True
    device.AddMethods(DEVICE_IFACE, [('Connect', '', '', connect), ('Disconnect', '', '', disconnect)])

    service = add_object(f'{path}/service0010', SERVICE_IFACE, {
        'UUID': dbus.String(service_uuid.lower()),
        'Device': dbus.ObjectPath(path),
        'Primary': dbus.Boolean(True),
        'Includes': dbus.Array([], signature='o'),
    })
    device.midi = add_characteristic(service, 0x11, notify_uuid, ['notify'], address)
    add_object(f'{device.midi.path}/desc0013', DESCRIPTOR_IFACE, {
        'UUID': dbus.String(CLIENT_CONFIGURATION_UUID),
        'Characteristic': dbus.ObjectPath(device.midi.path),
        'Value': dbus.Array([], signature='y'),
        'Flags': dbus.Array(['read', 'write'], signature='s'),
    })
    add_characteristic(service, 0x14, quick_uuid, ['write-without-response'], address)
    add_characteristic(service, 0x16, confirmed_uuid, ['write'], address)
    return path


@dbus.service.method(MOCK_IFACE, in_signature='ssay', out_signature='')
def Notify(_self, adapter, address, value):
    '''The amp sends bytes to the phone, if it listens.'''
    characteristic = mockobject.objects[device_path(adapter, address)].midi
    if not characteristic.props[CHARACTERISTIC_IFACE]['Notifying']:
        return
    for start in range(0, len(value), NOTIFICATION_LENGTH):
        piece = dbus.Array(value[start:start + NOTIFICATION_LENGTH], signature='y')
        changed(characteristic, CHARACTERISTIC_IFACE, Value=piece)


@dbus.service.method(MOCK_IFACE, in_signature='sb', out_signature='')
def SetPowered(_self, adapter, powered):
    '''Switching an adapter off drops its links first, as BlueZ does.'''
    path = f'/org/bluez/{adapter}'
    for device in list(mockobject.objects.values()):
        if not powered and device.props.get(DEVICE_IFACE, {}).get('Connected'):
            disconnect(device)
    changed(mockobject.objects[path], bluez5.ADAPTER_IFACE, Powered=dbus.Boolean(powered))


@dbus.service.method(MOCK_IFACE, in_signature='ss', out_signature='')
def Vanish(_self, adapter, address):
    '''The device goes out of range: its link is lost, and it can't be reached again.'''
    device = mockobject.objects[device_path(adapter, address)]
    device.in_range = False
    disconnect(device)
