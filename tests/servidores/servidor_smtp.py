"""SMTP submission test server on 127.0.0.1 (plain, no STARTTLS) that demands a login with
--usuario and --senha and records each message in --pasta as mensagem-N.eml (as received)
and mensagem-N.json: the envelope, the login, the decoded headers (with the display name and
address of From and Sender) and the MIME parts
(type, Content-ID, Content-Location, SHA-256 of the decoded content, and the text of HTML
parts). Runs until its standard input closes.
"""

import argparse
import email
import email.policy
import hashlib
import json
import os
import socket

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

from comum import anuncia_porta, fecha_com_a_entrada


def porta_livre():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def resumo(bruta):
    msg = email.message_from_bytes(bruta, policy=email.policy.default)
    partes = []
    for parte in msg.walk():
        if parte.is_multipart():
            continue
        conteudo = parte.get_payload(decode=True) or b""
        item = {
            "tipo": parte.get_content_type(),
            "id": parte.get("Content-ID"),
            "local": parte.get("Content-Location"),
            "sha256": hashlib.sha256(conteudo).hexdigest(),
        }
        if parte.get_content_type() in ("text/html", "text/css"):
            item["texto"] = parte.get_content()
        partes.append(item)
    cabecalhos = {n: str(msg[n]) for n in ("From", "Sender", "To", "Subject") if msg[n] is not None}
    remetentes = {n: msg[n].addresses[0] for n in ("From", "Sender") if msg[n] is not None}
    return {
        "cabecalhos": cabecalhos,
        "nomes": {n: a.display_name for n, a in remetentes.items()},
        "enderecos": {n: a.addr_spec for n, a in remetentes.items()},
        "tipo": msg.get_content_type(),
        "partes": partes,
    }


class Gravador:
    def __init__(self, pasta):
        self.pasta = pasta
        self.numero = 0

    async def handle_DATA(self, server, session, envelope):
        self.numero += 1
        base = os.path.join(self.pasta, f"mensagem-{self.numero}")
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content)
        dados = resumo(envelope.original_content)
        dados["remetente"] = envelope.mail_from
        dados["destinatarios"] = envelope.rcpt_tos
        dados["login"] = session.auth_data.login.decode() if session.auth_data else None
        with open(base + ".tmp", "w", encoding="utf-8") as f:
            json.dump(dados, f, ensure_ascii=False)
        os.replace(base + ".tmp", base + ".json")
        return "250 OK"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--pasta", required=True)
    p.add_argument("--usuario", required=True)
    p.add_argument("--senha", required=True)
    a = p.parse_args()

    def autentica(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword)
              and auth_data.login.decode() == a.usuario
              and auth_data.password.decode() == a.senha)
        return AuthResult(success=ok, handled=False, auth_data=auth_data if ok else None)

    porta = porta_livre()
    controle = Controller(Gravador(a.pasta), hostname="127.0.0.1", port=porta,
                          authenticator=autentica, auth_required=True, auth_require_tls=False)
    controle.start()
    anuncia_porta(porta)
    fecha_com_a_entrada()
    controle.stop()


if __name__ == "__main__":
    main()
