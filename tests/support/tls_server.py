#!/usr/bin/python3
"""Web servers over TLS on 127.0.0.1 for the web fetcher's tests.

It makes a certificate for 127.0.0.1 in DIR (cert.pem, for a client to trust,
and key.pem), listens on two free ports and prints them on one line: first
the HTTP/2 server's, then the HTTP/1.0 server's. Their replies carry the bytes
of BODY_FILE without a length.
HTTP/2:
  /whole                the whole body, then the stream ends;
  /cut                  half of the body, then the stream is reset;
  /redirect?to=ADDRESS  a redirect to ADDRESS.
HTTP/1.0: the whole body, then the connection closes without TLS's own
closing alert, as a cut would.
It ends when its standard input closes, so it never outlives the test.

Usage: tls_server.py DIR BODY_FILE
"""
import os
import socket
import ssl
import subprocess
import sys
import threading
import urllib.parse

import h2.config
import h2.connection
import h2.events
import h2.exceptions


def make_certificate(folder):
    cert, key = os.path.join(folder, "cert.pem"), os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1",
                    "-addext", "subjectAltName=IP:127.0.0.1"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=20)
    return cert, key


def send_data(conn, stream_id, data):
    step = conn.max_outbound_frame_size
    for start in range(0, len(data), step):
        conn.send_data(stream_id, data[start:start + step])


def answer_h2(conn, stream_id, path, body):
    if path.startswith("/redirect?to="):
        target = urllib.parse.unquote(path[len("/redirect?to="):])
        conn.send_headers(stream_id, [(":status", "302"), ("location", target)], end_stream=True)
        return
    conn.send_headers(stream_id, [(":status", "200"), ("content-type", "text/plain")])
    if path == "/cut":
        send_data(conn, stream_id, body[:len(body) // 2])
        conn.reset_stream(stream_id, error_code=2)
    else:
        send_data(conn, stream_id, body)
        conn.end_stream(stream_id)


def serve_h2(sock, body):
    conn = h2.connection.H2Connection(h2.config.H2Configuration(client_side=False))
    conn.initiate_connection()
    sock.sendall(conn.data_to_send())
    while True:
        data = sock.recv(65536)
        if not data:
            return
        for event in conn.receive_data(data):
            if isinstance(event, h2.events.RequestReceived):
                answer_h2(conn, event.stream_id, dict(event.headers).get(b":path", b"/").decode(), body)
        sock.sendall(conn.data_to_send())


def serve_http10(sock, body):
    request = b""
    while b"\r\n\r\n" not in request:
        data = sock.recv(65536)
        if not data:
            return
        request += data
    sock.sendall(b"HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n" + body)
    sock.shutdown(socket.SHUT_RDWR)  # the TCP connection alone: no close_notify


def listen(context, serve, body):
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen()

    def connection(raw):
        try:
            with context.wrap_socket(raw, server_side=True) as sock:
                serve(sock, body)
        except (OSError, ssl.SSLError, h2.exceptions.ProtocolError):
            pass

    def accept():
        while True:
            raw, _ = listener.accept()
            threading.Thread(target=connection, args=(raw,), daemon=True).start()

    threading.Thread(target=accept, daemon=True).start()
    return listener.getsockname()[1]


def tls_context(cert, key, protocol):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    context.set_alpn_protocols([protocol])
    return context


def main():
    folder, body_file = sys.argv[1], sys.argv[2]
    with open(body_file, "rb") as f:
        body = f.read()
    cert, key = make_certificate(folder)
    h2_port = listen(tls_context(cert, key, "h2"), serve_h2, body)
    http10_port = listen(tls_context(cert, key, "http/1.1"), serve_http10, body)
    print(h2_port, http10_port, flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    main()
