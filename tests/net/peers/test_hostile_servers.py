"""Our client, `echo_peer call`, against servers that misbehave: each call ends within its deadline, with an
error where the answer is wrong, and the client never crashes.

Everything runs on loopback and is bounded in bytes and in time.
"""

import asyncio
import socket
import subprocess
import sys
import threading
import time

import websockets

import peerlib

# The client's own deadline is 20 s; past this the test stops it.
CLIENT_SECONDS = 40


def call(kind, address, text="hen"):
    """(exit code, output lines, error text) of the client's two calls."""
    client = subprocess.run([sys.argv[1], "call", kind, address, text], stdin=subprocess.DEVNULL,
                            capture_output=True, timeout=CLIENT_SECONDS)
    return client.returncode, client.stdout.decode(errors="replace").splitlines(), client.stderr.decode(
        errors="replace")


def swapped_answer(packet):
    """The answer of the other class: a pong to the test request, a test response to the ping."""
    opcode, fields = peerlib.decode(packet)
    if opcode == peerlib.C2M_TEST_REQUEST:
        return peerlib.pong(fields[peerlib.RPC_ID])
    return peerlib.test_response("not a pong", fields[peerlib.RPC_ID])


def serve_tcp_once(answer, port, stop):
    """Accepts one client and answers each packet with `answer(packet)`, until `stop` is set."""
    with socket.socket() as listener:
        listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        listener.bind(("127.0.0.1", port))
        listener.listen(1)
        listener.settimeout(CLIENT_SECONDS)
        connection, _ = listener.accept()
        with connection:
            connection.settimeout(1)
            while not stop.is_set():
                try:
                    size = connection.recv(2, socket.MSG_WAITALL)
                except TimeoutError:
                    continue
                if len(size) < 2:
                    return
                packet = peerlib.receive_exactly(connection, int.from_bytes(size, "little"))
                connection.sendall(peerlib.frame(answer(packet)))


def pong_to_everything(packet):
    return peerlib.pong(peerlib.decode(packet)[1][peerlib.RPC_ID])


def test_an_answer_of_the_wrong_class_fails_the_call_over_tcp():
    # The ping answered with a test response fails the first call; the test request answered with a pong the
    # second, after the ping's own answer.
    for answer, request, lines_before in ((swapped_answer, "OrvModel::C2R_Ping", 0),
                                          (pong_to_everything, "OrvModel::C2M_TestRequest", 1)):
        port = peerlib.free_port()
        stop = threading.Event()
        server = threading.Thread(target=serve_tcp_once, args=(answer, port, stop), daemon=True)
        server.start()
        time.sleep(0.2)
        code, lines, err = call("tcp", f"127.0.0.1:{port}")
        stop.set()
        server.join(5)
        assert code == 1, (code, lines, err)
        assert len(lines) == lines_before, lines
        assert request in err and "OrvModel::R2C_Ping" in err and "OrvModel::M2C_TestResponse" in err, err


def test_an_answer_of_the_wrong_class_fails_the_call_over_a_websocket():
    port = peerlib.free_port()

    async def answer(ws, path=None):
        async for packet in ws:
            await ws.send(swapped_answer(packet))

    async def serve_and_call():
        async with websockets.serve(answer, "127.0.0.1", port):
            client = await asyncio.create_subprocess_exec(
                sys.argv[1], "call", "ws", f"ws://127.0.0.1:{port}/", "hen", stdout=subprocess.PIPE,
                stderr=subprocess.PIPE)
            out, err = await asyncio.wait_for(client.communicate(), CLIENT_SECONDS)
            return client.returncode, out.decode().splitlines(), err.decode()

    code, lines, err = asyncio.run(serve_and_call())
    # The ping's answer is a test response: the first call fails, and the client says which classes met.
    assert code == 1, (code, lines, err)
    assert lines == [], lines
    assert "OrvModel::C2R_Ping" in err and "OrvModel::M2C_TestResponse" in err, err


if __name__ == "__main__":
    peerlib.run([test_an_answer_of_the_wrong_class_fails_the_call_over_tcp,
                 test_an_answer_of_the_wrong_class_fails_the_call_over_a_websocket])
