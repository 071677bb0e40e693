"""Echo server for the socket tests: python3 echo.py PORT MODE

MODE "echo" sends back every byte it receives; "short" sends 10 bytes of a 24-byte message and closes;
"silent" accepts and never sends. It prints "ready" once it listens on 127.0.0.1:PORT.
"""
import asyncio
import sys


async def serve(reader, writer, mode):
    try:
        if mode == "echo":
            while True:
                data = await reader.read(65536)
                if not data:
                    break
                writer.write(data)
                await writer.drain()
        elif mode == "short":
            writer.write(b"0123456789")
            await writer.drain()
        else:
            await reader.read()
    finally:
        writer.close()


async def main():
    port, mode = int(sys.argv[1]), sys.argv[2]
    server = await asyncio.start_server(lambda r, w: serve(r, w, mode), "127.0.0.1", port)
    print("ready", flush=True)
    async with server:
        await server.serve_forever()


asyncio.run(main())
