"""The echo peer over TCP, talked to with nothing but Python's socket module."""

import random
import socket

import peerlib
from peerlib import EchoPeer


def connect(port):
    return socket.create_connection(("127.0.0.1", port), timeout=10)


def test_answers_a_ping_and_echoes_a_text():
    port = peerlib.free_port()
    with EchoPeer("tcp", f"127.0.0.1:{port}"), connect(port) as connection:
        connection.sendall(peerlib.frame(peerlib.ping(7)))
        opcode, fields = peerlib.decode(peerlib.receive_packet(connection))
        assert opcode == peerlib.R2C_PING and fields == {peerlib.RPC_ID: 7}, (opcode, fields)

        connection.sendall(peerlib.frame(peerlib.test_request("hühnchen 🐔", 8)))
        opcode, fields = peerlib.decode(peerlib.receive_packet(connection))
        assert opcode == peerlib.M2C_TEST_RESPONSE, opcode
        assert fields == {1: "hühnchen 🐔".encode(), peerlib.RPC_ID: 8}, fields


def test_answers_pipelined_and_split_packets_in_order():
    port = peerlib.free_port()
    with EchoPeer("tcp", f"127.0.0.1:{port}"), connect(port) as connection:
        stream = b"".join(peerlib.frame(peerlib.ping(rpc_id)) for rpc_id in range(1, 301))
        stream += peerlib.frame(peerlib.test_request("x" * 20000, 301))
        for start in range(0, len(stream), 997):  # Cut across packet boundaries.
            connection.sendall(stream[start:start + 997])
        answers = [peerlib.decode(peerlib.receive_packet(connection)) for _ in range(301)]
        assert [fields[peerlib.RPC_ID] for _, fields in answers] == list(range(1, 302))
        assert answers[-1][1][1] == b"x" * 20000


def test_a_bad_peer_ends_only_its_own_connection():
    port = peerlib.free_port()
    rng = random.Random(20261229)
    with EchoPeer("tcp", f"127.0.0.1:{port}") as peer, connect(port) as good:
        for round_number in range(20):
            with connect(port) as bad:
                if round_number == 0:
                    bad.sendall(b"\x01\x00\x00")  # A size below the smallest packet.
                else:
                    bad.sendall(bytes(rng.randrange(256) for _ in range(rng.randrange(1, 400))))
                bad.settimeout(2)
                try:
                    while bad.recv(4096):
                        pass
                except (socket.timeout, ConnectionResetError):
                    pass
        assert peer.alive()
        good.sendall(peerlib.frame(peerlib.ping(99)))
        assert peerlib.decode(peerlib.receive_packet(good)) == (peerlib.R2C_PING, {peerlib.RPC_ID: 99})


if __name__ == "__main__":
    peerlib.run([test_answers_a_ping_and_echoes_a_text, test_answers_pipelined_and_split_packets_in_order,
                 test_a_bad_peer_ends_only_its_own_connection])
