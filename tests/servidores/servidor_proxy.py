"""A small forwarding HTTP proxy on 127.0.0.1 for plain-HTTP requests (absolute URIs). It adds
"Via: 1.1 proxy-teste" to each forwarded request. With --usuario and --senha it demands Basic
proxy authentication and answers 407 otherwise. Runs until its standard input closes.
"""

import argparse
import base64
import http.client
import threading
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from comum import anuncia_porta, fecha_com_a_entrada

CREDENCIAL = None


class Tratador(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        if CREDENCIAL and self.headers.get("Proxy-Authorization") != CREDENCIAL:
            self.send_response(407)
            self.send_header("Proxy-Authenticate", 'Basic realm="teste"')
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        alvo = urllib.parse.urlsplit(self.path)
        caminho = alvo.path + ("?" + alvo.query if alvo.query else "")
        conexao = http.client.HTTPConnection(alvo.hostname, alvo.port, timeout=10)
        conexao.request("GET", caminho, headers={"Via": "1.1 proxy-teste"})
        resposta = conexao.getresponse()
        corpo = resposta.read()
        self.send_response(resposta.status)
        for nome in ("Content-Type", "Content-Length", "Location"):
            if resposta.getheader(nome) is not None:
                self.send_header(nome, resposta.getheader(nome))
        self.end_headers()
        self.wfile.write(corpo)


def main():
    global CREDENCIAL
    p = argparse.ArgumentParser()
    p.add_argument("--usuario")
    p.add_argument("--senha")
    a = p.parse_args()
    if a.usuario:
        par = f"{a.usuario}:{a.senha}".encode()
        CREDENCIAL = "Basic " + base64.b64encode(par).decode()
    servidor = ThreadingHTTPServer(("127.0.0.1", 0), Tratador)
    servidor.daemon_threads = True
    threading.Thread(target=servidor.serve_forever, daemon=True).start()
    anuncia_porta(servidor.server_address[1])
    fecha_com_a_entrada()


if __name__ == "__main__":
    main()
