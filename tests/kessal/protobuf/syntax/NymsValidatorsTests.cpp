// checkers of Nyms records
