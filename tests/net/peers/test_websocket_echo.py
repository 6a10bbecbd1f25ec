"""The echo peer over WebSocket, talked to with the websockets package; and our WebSocket client against
that package's server."""

import asyncio
import subprocess
import sys

import websockets

import peerlib
from peerlib import EchoPeer


def test_answers_over_a_websocket_also_when_fragmented():
    port = peerlib.free_port()

    async def talk():
        async with websockets.connect(f"ws://127.0.0.1:{port}/", max_size=None) as ws:
            await ws.send(peerlib.ping(5))
            assert peerlib.decode(await asyncio.wait_for(ws.recv(), 10)) == (peerlib.R2C_PING, {peerlib.RPC_ID: 5})

            # A ping among messages: its pong leaves whole between the answers.
            for rpc_id in range(20, 30):
                await ws.send(peerlib.ping(rpc_id))
            pong = await ws.ping(b"among")
            for rpc_id in range(30, 40):
                await ws.send(peerlib.ping(rpc_id))
            for rpc_id in range(20, 40):
                assert peerlib.decode(await asyncio.wait_for(ws.recv(), 10)) == (peerlib.R2C_PING,
                                                                                 {peerlib.RPC_ID: rpc_id})
            await asyncio.wait_for(pong, 10)

            # The longest message that is taken: 65535 bytes, in fragments.
            text = "y" * (65535 - len(peerlib.test_request("", 6)) - 2)
            request = peerlib.test_request(text, 6)
            assert len(request) == 65535, len(request)
            await ws.send([request[i:i + 5000] for i in range(0, len(request), 5000)])
            opcode, fields = peerlib.decode(await asyncio.wait_for(ws.recv(), 10))
            assert opcode == peerlib.M2C_TEST_RESPONSE and fields[1] == text.encode(), opcode

    with EchoPeer("ws", f"http://127.0.0.1:{port}/"):
        asyncio.run(talk())


def test_refuses_a_message_over_the_limit_and_a_message_without_an_opcode():
    port = peerlib.free_port()

    async def too_big():
        async with websockets.connect(f"ws://127.0.0.1:{port}/", max_size=None) as ws:
            request = peerlib.test_request("z" * 65526, 9) + b"!"
            assert len(request) == 65536
            await ws.send([request[i:i + 1000] for i in range(0, len(request), 1000)])
            try:
                await asyncio.wait_for(ws.recv(), 10)
                raise AssertionError("the peer answered a message over the limit")
            except websockets.ConnectionClosed:
                pass
            assert ws.close_code == 1009, ws.close_code
            assert "message too big: " in ws.close_reason, ws.close_reason

    async def too_short():
        async with websockets.connect(f"ws://127.0.0.1:{port}/") as ws:
            await ws.send(b"\x6f")
            try:
                await asyncio.wait_for(ws.recv(), 10)
                raise AssertionError("the peer answered a message without an opcode")
            except websockets.ConnectionClosed:
                pass

    async def still_serving():
        async with websockets.connect(f"ws://127.0.0.1:{port}/") as ws:
            await ws.send(peerlib.ping(11))
            assert peerlib.decode(await asyncio.wait_for(ws.recv(), 10))[1] == {peerlib.RPC_ID: 11}

    with EchoPeer("ws", f"http://127.0.0.1:{port}/") as peer:
        asyncio.run(too_big())
        asyncio.run(too_short())
        asyncio.run(still_serving())
        assert peer.alive()


def test_our_client_calls_a_websockets_server():
    port = peerlib.free_port()
    seen = []

    async def answer(ws, path=None):
        async for packet in ws:
            opcode, fields = peerlib.decode(packet)
            seen.append(opcode)
            if opcode == peerlib.C2R_PING:
                await ws.send(peerlib.pong(fields[peerlib.RPC_ID]))
            elif opcode == peerlib.C2M_TEST_REQUEST:
                await ws.send(peerlib.test_response(fields[1].decode(), fields[peerlib.RPC_ID]))

    async def serve_and_call():
        async with websockets.serve(answer, "127.0.0.1", port):
            client = await asyncio.create_subprocess_exec(
                sys.argv[1], "call", "ws", f"ws://127.0.0.1:{port}/", "küken", stdout=subprocess.PIPE,
                stderr=subprocess.PIPE)
            out, err = await asyncio.wait_for(client.communicate(), 30)
            return client.returncode, out.decode().splitlines(), err.decode()

    code, lines, err = asyncio.run(serve_and_call())
    assert code == 0, (code, lines, err)
    assert lines[0].startswith("R2C_Ping "), lines
    assert lines[1] == "M2C_TestResponse küken", lines
    assert seen == [peerlib.C2R_PING, peerlib.C2M_TEST_REQUEST], seen


if __name__ == "__main__":
    peerlib.run([test_answers_over_a_websocket_also_when_fragmented,
                 test_refuses_a_message_over_the_limit_and_a_message_without_an_opcode,
                 test_our_client_calls_a_websockets_server])
