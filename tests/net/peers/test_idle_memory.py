"""The echo peer's memory under many quiet connections, over TCP and WebSocket: a connection that says little
holds little.

Everything runs on loopback and is bounded in count and in time.
"""

import socket
import time

import peerlib
from peerlib import EchoPeer

CONNECTIONS = 2000
# Some 145 KB a connection used to be held: 2000 of them took 290 MB.
LIMIT_MB = 100


def settled_megabytes(pid):
    """The peer's resident size once it has taken in what was sent."""
    time.sleep(1.5)
    return peerlib.resident_megabytes(pid)


def test_quiet_tcp_connections_hold_little():
    port = peerlib.free_port()
    with EchoPeer("tcp", f"127.0.0.1:{port}") as peer:
        start = settled_megabytes(peer.process.pid)
        held = []
        try:
            for _ in range(CONNECTIONS):
                connection = socket.create_connection(("127.0.0.1", port), timeout=10)
                connection.sendall(b"\x05")  # The first byte of a size field, and then nothing.
                held.append(connection)
            grown = settled_megabytes(peer.process.pid) - start
        finally:
            for connection in held:
                connection.close()
        print(f"{CONNECTIONS} quiet TCP connections: {grown:.0f} MB")
        assert grown < peerlib.memory_bound(peer.process.pid, LIMIT_MB), f"grew {grown:.0f} MB"
        assert peer.alive()


def test_quiet_websocket_connections_hold_little():
    port = peerlib.free_port()
    with EchoPeer("ws", f"http://127.0.0.1:{port}/") as peer:
        start = settled_megabytes(peer.process.pid)
        held = []
        try:
            for _ in range(CONNECTIONS):
                held.append(peerlib.websocket_handshake(port))
            grown = settled_megabytes(peer.process.pid) - start
            # Still served.
            held[0].sendall(peerlib.client_frame(peerlib.ping(7)))
            head = peerlib.receive_exactly(held[0], 2)
            assert peerlib.decode(peerlib.receive_exactly(held[0], head[1])) == (peerlib.R2C_PING,
                                                                                 {peerlib.RPC_ID: 7})
        finally:
            for connection in held:
                connection.close()
        print(f"{CONNECTIONS} quiet WebSocket connections: {grown:.0f} MB")
        assert grown < peerlib.memory_bound(peer.process.pid, LIMIT_MB), f"grew {grown:.0f} MB"
        assert peer.alive()


if __name__ == "__main__":
    peerlib.run([test_quiet_tcp_connections_hold_little, test_quiet_websocket_connections_hold_little])
