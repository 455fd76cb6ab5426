"""FTP test server on 127.0.0.1 (plain FTP, passive mode) with one account whose home is
--pasta. Runs until its standard input closes.
"""

import argparse
import logging
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

from comum import anuncia_porta, fecha_com_a_entrada


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--pasta", required=True)
    p.add_argument("--usuario", required=True)
    p.add_argument("--senha", required=True)
    a = p.parse_args()
    logging.getLogger("pyftpdlib").setLevel(logging.ERROR)
    autorizador = DummyAuthorizer()
    autorizador.add_user(a.usuario, a.senha, a.pasta, perm="elradfmwMT")
    # A refused login answers at once (the library waits seconds by default).
    tratador = type("Tratador", (FTPHandler,),
                    {"authorizer": autorizador, "auth_failed_timeout": 0})
    servidor = FTPServer(("127.0.0.1", 0), tratador)
    threading.Thread(target=servidor.serve_forever, daemon=True).start()
    anuncia_porta(servidor.address[1])
    fecha_com_a_entrada()
    servidor.close_all()


if __name__ == "__main__":
    main()
