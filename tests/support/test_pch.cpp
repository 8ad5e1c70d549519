// The target that carries the tests' precompiled Qt headers; it has no code of its own.
