#pragma once

// Whether this thread holds a transaction open on any connection (no one may be asked anything
// then: the transaction's locks would wait for the answer).
bool HaTransacaoAberta();
