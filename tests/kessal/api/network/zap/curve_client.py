"""A CURVE client of Debian's pyzmq: connects to a server, sends one request and waits for the answer.

Usage: curve_client.py ENDPOINT SERVER_PUBLIC CLIENT_PUBLIC CLIENT_SECRET
Prints "reply <text>" and exits 0 when the server answers within three seconds; prints "timeout" and exits 1
when it does not (the server's authentication handler refused the client, or nobody answered).
"""

import sys

import zmq


def main() -> int:
    endpoint, server_public, client_public, client_secret = sys.argv[1:5]
    context = zmq.Context()
    socket = context.socket(zmq.DEALER)
    socket.setsockopt(zmq.LINGER, 0)
    socket.curve_serverkey = server_public.encode()
    socket.curve_publickey = client_public.encode()
    socket.curve_secretkey = client_secret.encode()
    socket.connect(endpoint)
    socket.send(b"ping")

    if socket.poll(3000) == 0:
        print("timeout", flush=True)
        return 1

    print("reply " + socket.recv().decode(), flush=True)
    socket.close()
    context.term()
    return 0


if __name__ == "__main__":
    sys.exit(main())
