"""What the peer tests share: starting the echo peer, and the outer protocol written out by hand.

The encoding here follows the protocol's description, not our code, so that the tests hold our side to it.
"""

import os
import select
import socket
import subprocess
import sys
import threading
import time

C2M_TEST_REQUEST = 101
M2C_TEST_RESPONSE = 102
C2R_PING = 111
R2C_PING = 112

RPC_ID = 90
ERROR = 91
MESSAGE = 92


def varint(value):
    if value < 0:
        value += 1 << 64
    out = bytearray()
    while True:
        low = value & 0x7F
        value >>= 7
        if value:
            out.append(low | 0x80)
        else:
            out.append(low)
            return bytes(out)


def key(number, wire_type):
    return varint(number << 3 | wire_type)


def ping(rpc_id):
    return C2R_PING.to_bytes(2, "little") + key(RPC_ID, 0) + varint(rpc_id)


def test_request(text, rpc_id):
    data = text.encode()
    body = key(1, 2) + varint(len(data)) + data + key(RPC_ID, 0) + varint(rpc_id)
    return C2M_TEST_REQUEST.to_bytes(2, "little") + body


def test_response(text, rpc_id):
    data = text.encode()
    body = key(1, 2) + varint(len(data)) + data + key(RPC_ID, 0) + varint(rpc_id)
    return M2C_TEST_RESPONSE.to_bytes(2, "little") + body


def pong(rpc_id):
    return R2C_PING.to_bytes(2, "little") + key(RPC_ID, 0) + varint(rpc_id)


def read_varint(data, offset):
    value = shift = 0
    for _ in range(10):
        byte = data[offset]
        offset += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if not byte & 0x80:
            return value, offset
    raise ValueError("varint too long")


def decode(packet):
    """(opcode, {field number: value}) of a packet without its size prefix."""
    opcode = int.from_bytes(packet[:2], "little")
    fields = {}
    offset = 2
    while offset < len(packet):
        tag, offset = read_varint(packet, offset)
        number, wire_type = tag >> 3, tag & 7
        if wire_type == 0:
            fields[number], offset = read_varint(packet, offset)
        elif wire_type == 2:
            length, offset = read_varint(packet, offset)
            fields[number] = bytes(packet[offset:offset + length])
            offset += length
        else:
            raise ValueError(f"unexpected wire type {wire_type}")
    return opcode, fields


def frame(packet):
    return len(packet).to_bytes(2, "little") + packet


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class EchoPeer:
    """The echo peer, running until the block ends."""

    def __init__(self, *arguments):
        self.arguments = [sys.argv[1], *arguments]

    def __enter__(self):
        self.process = subprocess.Popen(self.arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE)
        ready, _, _ = select.select([self.process.stdout], [], [], 20)
        line = self.process.stdout.readline().decode().strip() if ready else ""
        if line != "listening":
            self.process.kill()
            raise AssertionError(f"the peer did not start: {line!r} {self.process.stderr.read()!r}")
        # The peer logs every message it handles; a full pipe would stop it.
        self.drains = [threading.Thread(target=pipe.read, daemon=True)
                       for pipe in (self.process.stdout, self.process.stderr)]
        for drain in self.drains:
            drain.start()
        return self

    def __exit__(self, *_):
        self.process.stdin.close()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise
        if self.process.returncode != 0:
            raise AssertionError(f"the peer exited with {self.process.returncode}")

    def alive(self):
        return self.process.poll() is None


def receive_exactly(connection, count, seconds=10):
    connection.settimeout(seconds)
    data = bytearray()
    deadline = time.monotonic() + seconds
    while len(data) < count and time.monotonic() < deadline:
        chunk = connection.recv(count - len(data))
        if not chunk:
            break
        data += chunk
    return bytes(data)


def receive_packet(connection):
    size = int.from_bytes(receive_exactly(connection, 2), "little")
    return receive_exactly(connection, size)


def run(tests):
    """Runs the test functions in turn; the exit code says whether all passed."""
    failed = 0
    for test in tests:
        try:
            test()
            print(f"ok {test.__name__}")
        except Exception as error:  # noqa: BLE001, the report names every failure
            failed += 1
            print(f"FAILED {test.__name__}: {error!r}")
    os._exit(1 if failed else 0)


def websocket_handshake(port, path="/", receive_buffer=None):
    """A plain socket that has upgraded to a WebSocket, for peers that misbehave below the websockets package.

    Its messages are written with `client_frame`; what the peer sends is left unread.
    """
    connection = socket.socket()
    if receive_buffer:
        connection.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
    connection.settimeout(10)
    connection.connect(("127.0.0.1", port))
    connection.sendall((f"GET {path} HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nUpgrade: websocket\r\n"
                        "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                        "Sec-WebSocket-Version: 13\r\n\r\n").encode())
    response = b""
    while b"\r\n\r\n" not in response:
        chunk = connection.recv(1)
        if not chunk:
            raise AssertionError(f"the handshake ended early: {response!r}")
        response += chunk
    if not response.startswith(b"HTTP/1.1 101"):
        raise AssertionError(f"the upgrade was refused: {response!r}")
    return connection


def client_frame(payload):
    """One whole binary message as a client writes it: masked, here with a mask of zeros."""
    if len(payload) < 126:
        header = bytes([0x82, 0x80 | len(payload)])
    elif len(payload) < 1 << 16:
        header = bytes([0x82, 0x80 | 126]) + len(payload).to_bytes(2, "big")
    else:
        header = bytes([0x82, 0x80 | 127]) + len(payload).to_bytes(8, "big")
    return header + bytes(4) + payload


def memory_bound(pid, bound):
    """`bound` on a peer's memory, or none under the address sanitizer, which keeps what was freed and adds its
    own to every block."""
    with open(f"/proc/{pid}/maps", encoding="ascii", errors="replace") as maps:
        if "libasan" in maps.read():
            return float("inf")
    return bound


def resident_megabytes(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    raise AssertionError("no resident size")
