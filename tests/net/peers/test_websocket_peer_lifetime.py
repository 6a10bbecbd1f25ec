"""The echo peer runs until it is told to stop: a signal, or the closing of its standard input when that is a
pipe. Started with nothing on its input, as a script's background job is, it runs on."""

import asyncio
import select
import signal
import subprocess
import sys
import threading
import time

import websockets

import peerlib


def start(port, stdin):
    process = subprocess.Popen([sys.argv[1], "ws", f"http://127.0.0.1:{port}/"], stdin=stdin,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    ready, _, _ = select.select([process.stdout], [], [], 20)
    line = process.stdout.readline().decode().strip() if ready else ""
    if line != "listening":
        process.kill()
        raise AssertionError(f"the peer did not start: {line!r}")
    threading.Thread(target=process.stdout.read, daemon=True).start()
    return process


async def ping(port):
    async with websockets.connect(f"ws://127.0.0.1:{port}/") as ws:
        await ws.send(peerlib.ping(7))
        return peerlib.decode(await asyncio.wait_for(ws.recv(), 10))


def test_with_nothing_on_its_input_it_runs_until_a_signal():
    for stop in (signal.SIGTERM, signal.SIGINT):
        port = peerlib.free_port()
        process = start(port, subprocess.DEVNULL)
        try:
            time.sleep(0.5)
            assert process.poll() is None, f"the peer ended by itself with {process.returncode}"
            assert asyncio.run(ping(port)) == (peerlib.R2C_PING, {peerlib.RPC_ID: 7})
            process.send_signal(stop)
            assert process.wait(10) == 0, process.returncode
        finally:
            if process.poll() is None:
                process.kill()


def test_through_a_pipe_it_ends_when_the_pipe_closes():
    port = peerlib.free_port()
    process = start(port, subprocess.PIPE)
    try:
        time.sleep(0.5)
        assert process.poll() is None
        process.stdin.close()
        assert process.wait(10) == 0, process.returncode
    finally:
        if process.poll() is None:
            process.kill()


if __name__ == "__main__":
    peerlib.run([test_with_nothing_on_its_input_it_runs_until_a_signal,
                 test_through_a_pipe_it_ends_when_the_pipe_closes])
