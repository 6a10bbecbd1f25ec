"""The echo peer over WebSocket against peers that misbehave, and listeners that are set up in ways that used to
fail."""

import asyncio
import subprocess
import sys
import time

import websockets

import peerlib
from peerlib import EchoPeer


async def ping(url, rpc_id):
    async with websockets.connect(url) as ws:
        await ws.send(peerlib.ping(rpc_id))
        return peerlib.decode(await asyncio.wait_for(ws.recv(), 10))


def test_a_reader_that_never_reads_is_ended_and_the_peer_stays_small():
    port = peerlib.free_port()
    with EchoPeer("ws", f"http://127.0.0.1:{port}/") as peer:
        connection = peerlib.websocket_handshake(port, receive_buffer=4096)
        # Measured from here: a build with the sanitizers starts far larger.
        start = peerlib.resident_megabytes(peer.process.pid)
        # Each request is echoed in full: 400 of them are 24 MB that the peer would have to keep.
        request = peerlib.client_frame(peerlib.test_request("n" * 60000, 1))
        sent = 0
        largest = 0
        try:
            for _ in range(400):
                connection.sendall(request)
                sent += 1
                largest = max(largest, peerlib.resident_megabytes(peer.process.pid))
        except OSError:
            pass  # The peer has ended the connection.
        # What is still on its way arrives, then the end; without a limit the echoes would go on and on.
        connection.settimeout(10)
        received = 0
        deadline = time.monotonic() + 20
        ended = False
        while time.monotonic() < deadline:
            try:
                chunk = connection.recv(1 << 16)
            except ConnectionResetError:
                ended = True
                break
            except TimeoutError:
                break
            if not chunk:
                ended = True
                break
            received += len(chunk)
        connection.close()
        assert ended, (sent, received)
        assert received < sent * 60000 / 2, (sent, received)
        print(f"resident {start:.0f} MB at the start, {largest:.0f} MB at most")
        assert largest - start < 100, (start, largest)
        assert asyncio.run(ping(f"ws://127.0.0.1:{port}/", 3)) == (peerlib.R2C_PING, {peerlib.RPC_ID: 3})


def test_two_prefixes_on_one_port_are_both_served():
    port = peerlib.free_port()

    async def talk():
        assert (await ping(f"ws://127.0.0.1:{port}/a/", 1))[1] == {peerlib.RPC_ID: 1}
        assert (await ping(f"ws://127.0.0.1:{port}/b/room", 2))[1] == {peerlib.RPC_ID: 2}
        try:
            await ping(f"ws://127.0.0.1:{port}/c/", 3)
            raise AssertionError("a path outside both prefixes was served")
        except websockets.InvalidStatusCode as refused:
            assert refused.status_code == 404, refused.status_code

    with EchoPeer("ws", f"http://127.0.0.1:{port}/a/;http://127.0.0.1:{port}/b/"):
        asyncio.run(talk())


def test_a_port_out_of_range_is_refused():
    for port in (70000, 65536):
        peer = subprocess.run([sys.argv[1], "ws", f"http://127.0.0.1:{port}/"], stdin=subprocess.PIPE,
                              capture_output=True, timeout=30)
        out = peer.stdout.decode()
        assert peer.returncode != 0 and "listening" not in out, (peer.returncode, out)
        assert f"The port is out of range: {port}" in out + peer.stderr.decode(), (out, peer.stderr)


if __name__ == "__main__":
    peerlib.run([test_a_reader_that_never_reads_is_ended_and_the_peer_stays_small,
                 test_two_prefixes_on_one_port_are_both_served,
                 test_a_port_out_of_range_is_refused])
