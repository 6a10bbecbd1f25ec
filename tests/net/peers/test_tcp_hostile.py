"""Hostile and heavy peers against the echo peer over TCP: each may end its own connection, never the others.

Everything runs on loopback and is bounded in bytes and in time.
"""

import socket
import threading
import time

import peerlib
from peerlib import EchoPeer

HOT_UPDATE_OPCODE = 10001
MEMORY_LIMIT_BYTES = 150 * 1024 * 1024


def connect(port, receive_buffer=None):
    connection = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    if receive_buffer is not None:  # Before connecting, so that the window starts small.
        connection.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
    connection.settimeout(10)
    connection.connect(("127.0.0.1", port))
    return connection


def resident_bytes(process):
    with open(f"/proc/{process.pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) * 1024
    raise AssertionError("no VmRSS in the peer's status")


def ping_blob(count, first_id=1):
    return b"".join(peerlib.frame(peerlib.ping(first_id + i % 100000)) for i in range(count))


def timed_ping(connection, rpc_id):
    """Seconds until the ping was answered."""
    started = time.monotonic()
    connection.sendall(peerlib.frame(peerlib.ping(rpc_id)))
    answer = peerlib.decode(peerlib.receive_packet(connection))
    assert answer == (peerlib.R2C_PING, {peerlib.RPC_ID: rpc_id}), answer
    return time.monotonic() - started


def test_a_flooding_peer_leaves_another_peers_ping_answered_within_a_second():
    port = peerlib.free_port()
    blob = ping_blob(20000)
    stop = threading.Event()
    with EchoPeer("tcp", f"127.0.0.1:{port}") as peer, connect(port) as flooder, connect(port) as good:
        timed_ping(good, 1)

        def flood():
            try:
                while not stop.is_set():
                    flooder.sendall(blob)
            except OSError:
                pass

        def drain():  # A fast client, not a deaf one: it reads its answers.
            try:
                while not stop.is_set() and flooder.recv(1 << 16):
                    pass
            except OSError:
                pass

        workers = [threading.Thread(target=flood, daemon=True), threading.Thread(target=drain, daemon=True)]
        for worker in workers:
            worker.start()
        try:
            time.sleep(0.3)
            slowest = 0.0
            largest = 0
            deadline = time.monotonic() + 4
            rpc_id = 2
            while time.monotonic() < deadline:
                slowest = max(slowest, timed_ping(good, rpc_id))
                largest = max(largest, resident_bytes(peer.process))
                rpc_id += 1
                time.sleep(0.1)
        finally:
            stop.set()
            flooder.shutdown(socket.SHUT_RDWR)
            for worker in workers:
                worker.join(10)
        assert slowest < 1.0, f"a ping took {slowest:.2f} s"
        bound = peerlib.memory_bound(peer.process.pid, MEMORY_LIMIT_BYTES)
        assert largest < bound, f"the peer grew to {largest / 2**20:.0f} MB"
        assert peer.alive()


def test_a_peer_that_never_reads_is_cut_off_and_the_others_go_on():
    port = peerlib.free_port()
    blob = ping_blob(20000)
    with EchoPeer("tcp", f"127.0.0.1:{port}") as peer, connect(port) as good:
        cut_off = False
        largest = 0
        sent = 0
        with connect(port, receive_buffer=4096) as deaf:
            deaf.settimeout(1)
            deadline = time.monotonic() + 30
            while sent < 200 * 2**20 and time.monotonic() < deadline:
                try:
                    deaf.sendall(blob)
                    sent += len(blob)
                except socket.timeout:
                    pass  # The peer reads no faster than it may answer.
                except OSError:
                    cut_off = True
                    break
                largest = max(largest, resident_bytes(peer.process))
        assert cut_off, f"still connected after {sent / 2**20:.0f} MB of pings that were never read"
        bound = peerlib.memory_bound(peer.process.pid, MEMORY_LIMIT_BYTES)
        assert largest < bound, f"the peer grew to {largest / 2**20:.0f} MB"
        assert timed_ping(good, 5) < 1.0
        assert peer.alive()


def test_a_hot_update_packet_without_a_taker_leaves_the_session_open():
    port = peerlib.free_port()
    with EchoPeer("tcp", f"127.0.0.1:{port}") as peer, connect(port) as connection:
        hot = HOT_UPDATE_OPCODE.to_bytes(2, "little") + b"\x01\x02\x03"
        connection.sendall(peerlib.frame(hot) + peerlib.frame(peerlib.ping(6)))
        answer = peerlib.decode(peerlib.receive_packet(connection))
        assert answer == (peerlib.R2C_PING, {peerlib.RPC_ID: 6}), answer
        assert peer.alive()


if __name__ == "__main__":
    peerlib.run([test_a_flooding_peer_leaves_another_peers_ping_answered_within_a_second,
                 test_a_peer_that_never_reads_is_cut_off_and_the_others_go_on,
                 test_a_hot_update_packet_without_a_taker_leaves_the_session_open])
