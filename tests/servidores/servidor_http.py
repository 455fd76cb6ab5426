"""HTTP test server on 127.0.0.1. The first segment of the path chooses the answer:

  /ok-N/...            200, N bytes (byte i = (7 i + 3) mod 256), with Content-Length
  /semtamanho-N/...    200, the same N bytes without Content-Length
  /corta-N-M/...       Content-Length N, then only M bytes and the connection closes
  /status-S/...        status S with a small HTML page and Content-Length
  /html200/...         200 with an HTML error page (text/html) and Content-Length
  /lento-S/...         waits S seconds, then 200 with a short text
  /corpo/TEXTO         200 text/plain whose body is TEXTO percent-decoded
  /via                 200 text/plain whose body is the request's Via header ("" when absent)
  /redireciona/RESTO   302 to /RESTO

With --tls CERT KEY it speaks HTTPS. Runs until its standard input closes.
"""

import argparse
import ssl
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from comum import anuncia_porta, fecha_com_a_entrada


def dados(n):
    return bytes((7 * i + 3) % 256 for i in range(n))


class Tratador(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def responde(self, status, corpo, tipo="application/octet-stream", tamanho=True):
        self.send_response(status)
        self.send_header("Content-Type", tipo)
        if tamanho:
            self.send_header("Content-Length", str(len(corpo)))
        self.end_headers()
        self.wfile.write(corpo)

    def do_GET(self):
        caminho = urllib.parse.urlsplit(self.path).path
        partes = caminho.lstrip("/").split("/", 1)
        caso = partes[0].split("-")
        nome, args = caso[0], [int(a) for a in caso[1:]]
        resto = partes[1] if len(partes) > 1 else ""
        if nome == "ok":
            self.responde(200, dados(args[0]))
        elif nome == "semtamanho":
            self.responde(200, dados(args[0]), tamanho=False)
        elif nome == "corta":
            self.send_response(200)
            self.send_header("Content-Length", str(args[0]))
            self.end_headers()
            self.wfile.write(dados(args[1]))
            self.wfile.flush()
            self.close_connection = True
        elif nome == "status":
            pagina = f"<html><body><h1>Erro {args[0]}</h1></body></html>".encode()
            self.responde(args[0], pagina, "text/html")
        elif nome == "html200":
            pagina = "<html><body>Arquivo não encontrado</body></html>".encode()
            self.responde(200, pagina, "text/html; charset=utf-8")
        elif nome == "lento":
            time.sleep(args[0])
            self.responde(200, b"[A]\r\nb=1\r\n", "text/plain")
        elif nome == "corpo":
            self.responde(200, urllib.parse.unquote_to_bytes(resto), "text/plain")
        elif nome == "via":
            self.responde(200, (self.headers.get("Via") or "").encode(), "text/plain")
        elif nome == "redireciona":
            self.send_response(302)
            self.send_header("Location", "/" + resto)
            self.send_header("Content-Length", "0")
            self.end_headers()
        else:
            self.responde(404, b"<html>?</html>", "text/html")


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--tls", nargs=2, metavar=("CERT", "CHAVE"))
    a = p.parse_args()
    servidor = ThreadingHTTPServer(("127.0.0.1", 0), Tratador)
    servidor.daemon_threads = True
    if a.tls:
        contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        contexto.load_cert_chain(*a.tls)
        servidor.socket = contexto.wrap_socket(servidor.socket, server_side=True)
    threading.Thread(target=servidor.serve_forever, daemon=True).start()
    anuncia_porta(servidor.server_address[1])
    fecha_com_a_entrada()


if __name__ == "__main__":
    main()
