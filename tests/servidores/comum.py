"""What the test servers share: announcing the port they listen on."""

import sys


def anuncia_porta(porta):
    """The test reads this line to learn where the server listens."""
    print(f"PORTA {porta}", flush=True)


def fecha_com_a_entrada():
    """Blocks until the test closes our standard input (or ends), then returns."""
    sys.stdin.read()
